/*
 * Draws the accepted offers of the queue in a fixed row of slots. Build creates every widget once
 * and hides the buttons; Update then polls ShownItems each frame, fills the slots from the left
 * and hides the rest. The offerId of a slot ties the two together: Update writes it and the click
 * handler reads it, so a tap reaches the offer the slot shows at that moment.
 */
#include "monetization/boosteroffers/BoosterOfferQueneView.h"

#include "data/resources/ResourceDatabase.h"
#include "engine/core/Scene.h"
#include "monetization/boosteroffers/BoosterOfferQuene.h"
#include "monetization/boosteroffers/BoosterOfferIcon.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
namespace ui = engine::ui;

BoosterOfferQueneView& BoosterOfferQueneView::Build(engine::Scene& scene, BoosterOfferQuene& queue,
                                                    const engine::art::SpriteLibrary* library,
                                                    const ResourceDatabase* resources) {
    auto& view = scene.Create<BoosterOfferQueneView>();
    view.SetSortingOrder(5);
    view.queue_ = queue.GetHandle<BoosterOfferQuene>();
    view.art_ = library;
    view.resources_ = resources;
    BoosterOfferQueneView* self = &view;
    for (std::size_t i = 0; i < kMostItems; ++i) {
        auto& button = AddButton(view, library, "Purple", "", 0, "Item" + std::to_string(i));
        // A step of 170 with buttons 150 wide leaves a gap of 20: slot 0 starts at x 30, slot 1 at
        // 200, slot 2 at 370.
        button.Place({0, 0}, {30.0f + 170.0f * static_cast<float>(i), 465}, {150, 170}, {0, 0});
        auto& icon = AddImage(button, library, "", {1, 1, 1, 1}, "Icon");
        icon.Place({0.5f, 0}, {0, 10}, {110, 110}, {0.5f, 0});
        icon.SetPreserveAspect(true);
        auto& back = AddImage(button, library, art::kBarBack, {1, 1, 1, 1}, "Bar");
        back.Place({0.5f, 1}, {0, -8}, {134, 40}, {0.5f, 1});
        auto& fill = AddImage(back, library, art::kBarFill, {0.55f, 0.85f, 0.3f, 1}, "Fill");
        fill.Stretch(3, 3, 3, 3);
        fill.SetType(ui::ImageType::Filled);
        fill.SetFillMethod(ui::FillMethod::Horizontal);
        auto& time = AddText(back, "", 30, kLight, ui::HorizontalAlignment::Center, "Time");
        time.Stretch(0, 0, 0, 0);
        time.SetBold(true);
        time.SetOutline({0.2f, 0.1f, 0.3f, 1}, 3);
        // Stays hidden until Update assigns an offer, so no blank button appears.
        button.SetActive(false);
        Item& item = view.items_[i];
        item.button = button.GetHandle<ui::Button>();
        item.icon = icon.GetHandle<ui::Image>();
        item.fill = fill.GetHandle<ui::Image>();
        item.time = time.GetHandle<ui::Text>();
        // The handler captures the slot index and not an offer id, because offers move between
        // slots as others end.
        view.connections_.push_back(button.OnClick().Subscribe([self, i] {
            if (BoosterOfferQuene* q = self->queue_.Get()) q->OnItemClicked(self->items_[i].offerId);
        }));
    }
    return view;
}

void BoosterOfferQueneView::Update(const engine::FrameTime&) {
    const BoosterOfferQuene* queue = queue_.Get();
    if (queue == nullptr) return;
    // Offers beyond kMostItems are not drawn: with eight accepted, the first six fill the row and
    // the others move in as earlier ones leave.
    const std::vector<BoosterOfferItemParams> shown = queue->ShownItems();
    for (std::size_t i = 0; i < kMostItems; ++i) {
        Item& item = items_[i];
        const bool visible = i < shown.size();
        window_view::SetShown(item.button, visible);
        if (!visible) {
            // Forgetting the id makes the next offer in this slot count as new, so its icon is set
            // again.
            item.offerId.clear();
            continue;
        }
        const BoosterOfferItemParams& params = shown[i];
        // The icon is looked up only when the slot changes its offer; the bar and the text below
        // follow the time every frame.
        if (item.offerId != params.offerId) {
            item.offerId = params.offerId;
            if (auto* icon = item.icon.Get(); icon != nullptr) {
                window_view::ShowIcon(*icon, BoosterOfferIcon(params.type, params.spriteName, resources_, art_), art_);
            }
        }
        // The bar shows what is left while fillAmount counts what has run, so 0.25 run gives a bar
        // of 0.75.
        if (auto* fill = item.fill.Get()) fill->SetFillAmount(1.0f - params.fillAmount);
        if (auto* time = item.time.Get()) time->SetText(queue->SliderText(params));
    }
}

}  // namespace game
