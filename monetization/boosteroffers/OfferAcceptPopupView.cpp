/*
 * Builds the popup's widgets once, wires them to the window and afterwards only refreshes their
 * contents. Clicks go straight to the popup's button methods; the popup's Changed and OnWindowOpen
 * events come back merely as a dirty flag. Update turns that flag into one Redraw on the next
 * frame in which the popup is open, so several changes in a frame cost one redraw.
 */
#include "monetization/boosteroffers/OfferAcceptPopupView.h"

#include "data/resources/ResourceDatabase.h"
#include "data/tables/shop/BoosterOffersDatabase.h"
#include "economy/offline/ui/EconomyWindowLook.h"
#include "monetization/boosteroffers/OfferAcceptPopup.h"
#include "monetization/boosteroffers/BoosterOfferIcon.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
namespace ui = engine::ui;

// Keeps bare pointers to the popup, the sprite library and the resources, because Redraw needs
// them later; all three must outlive the view's updates.
OfferAcceptPopupView& OfferAcceptPopupView::Build(OfferAcceptPopup& popup, const engine::art::SpriteLibrary* library,
                                                  const ResourceDatabase* resources) {
    auto& view = popup.AddChild<OfferAcceptPopupView>();
    view.SetSortingOrder(600);
    view.popup_ = &popup;
    view.art_ = library;
    view.resources_ = resources;
    economy_look::PopupFrame frame = economy_look::AddPopupFrame(view, library, 900, 1040, "OfferAcceptPopupTitle");
    view.panel_ = frame.panel->GetHandle<ui::Image>();
    ui::Image& panel = *frame.panel;

    // The booster on its glow, with the bubble of its time beside it.
    auto& glow = AddImage(panel, library, art::kPanelDark, {1, 1, 1, 1}, "Glow");
    glow.Place({0.5f, 0}, {-150, 170}, {340, 340}, {0.5f, 0});
    // Created without a picture; Redraw supplies it from the offer's row.
    auto& icon = AddImage(glow, library, "", {1, 1, 1, 1}, "Icon");
    icon.Stretch(30, 30, 30, 30);
    icon.SetPreserveAspect(true);
    auto& bubbleBack = AddImage(panel, library, art::kPanel, {1, 0.97f, 0.88f, 1}, "Bubble");
    bubbleBack.Place({0.5f, 0}, {210, 210}, {360, 220}, {0.5f, 0});
    auto& bubble = window_view::AddFittedText(bubbleBack, library, 46, kInk, ui::HorizontalAlignment::Center, "Text");
    bubble.Stretch(24, 20, 24, 20);
    bubble.SetWordWrap(true);

    auto& description =
        window_view::AddFittedText(panel, library, 48, kInk, ui::HorizontalAlignment::Center, "Description");
    description.Place({0.5f, 0}, {0, 540}, {780, 170}, {0.5f, 0});
    description.SetWordWrap(true);

    // AddIconButton hands back its caption through this pointer, which is dereferenced below when
    // the handles are taken.
    ui::Text* adCaption = nullptr;
    auto& ad = economy_look::AddIconButton(panel, library, "Orange", art::kAdIcon, "Ad", &adCaption);
    ad.Place({0, 1}, {60, -60}, {370, 140}, {0, 1});
    ui::Text* price = nullptr;
    auto& crystal = economy_look::AddIconButton(panel, library, "Green", art::kCrystalIcon, "Crystal", &price);
    // The two buttons share the 900 wide panel: 60 of margin and 370 of button on each side leave
    // a gap of 40 between them.
    crystal.Place({1, 1}, {-60, -60}, {370, 140}, {1, 1});

    // Handles let Redraw skip a widget that has since been destroyed.
    view.icon_ = icon.GetHandle<ui::Image>();
    view.bubble_ = bubble.GetHandle<ui::Text>();
    view.description_ = description.GetHandle<ui::Text>();
    view.ad_ = ad.GetHandle<ui::Button>();
    view.adCaption_ = adCaption->GetHandle<ui::Text>();
    view.price_ = price->GetHandle<ui::Text>();

    OfferAcceptPopup* window = &popup;
    OfferAcceptPopupView* self = &view;
    auto& c = view.connections_;
    // The subscriptions are stored in the view because their lambdas capture bare pointers to the
    // popup and the view.
    c.push_back(frame.close->OnClick().Subscribe([window] { window->OnCloseButton(); }));
    c.push_back(ad.OnClick().Subscribe([window] { window->OnWathAdsButton(); }));
    c.push_back(crystal.OnClick().Subscribe([window] { window->OnCrystalButton(); }));
    c.push_back(popup.Changed.Subscribe([self] { self->dirty_ = true; }));
    c.push_back(popup.OnWindowOpen.Subscribe([self] {
        self->dirty_ = true;
        if (auto* p = self->panel_.Get()) economy_look::PlayOpenTween(*p);
    }));
    engine::Handle<OfferAcceptPopup> owner = popup.GetHandle<OfferAcceptPopup>();
    // Setting closeAnimation is what sends a non-immediate Deactivate down its animated path. The
    // tween checks the popup through a handle, so a destroyed one counts as not open.
    popup.closeAnimation = economy_look::CloseTween(*frame.panel, popup, [owner] {
        const OfferAcceptPopup* w = owner.Get();
        return w != nullptr && w->IsOpen();
    });
    return view;
}

void OfferAcceptPopupView::Update(const engine::FrameTime&) {
    // A closed popup keeps its dirty flag, and the redraw happens once it is open.
    if (popup_ == nullptr || !popup_->IsOpen()) return;
    // The texts follow the language while the popup is open.
    const std::string language = popup_->Localized("OfferAcceptPopupGet");
    // One translated caption serves as the sign of the language: when it differs from the text
    // remembered last, everything is redrawn.
    if (language != language_) {
        language_ = language;
        dirty_ = true;
    }
    if (dirty_) Redraw();
}

void OfferAcceptPopupView::Redraw() {
    dirty_ = false;
    const BoosterOfferVo* row = popup_->Row();
    // With the row gone the last picture stays, while the description turns empty and the price
    // reads 0.
    if (auto* image = icon_.Get(); image != nullptr && row != nullptr) {
        window_view::ShowIcon(*image, BoosterOfferIcon(*row, resources_, art_), art_);
    }
    if (auto* t = description_.Get()) t->SetText(popup_->DescriptionText());
    if (auto* t = bubble_.Get()) t->SetText(popup_->BubbleText());
    if (auto* t = adCaption_.Get()) t->SetText(popup_->AdButtonText());
    if (auto* t = price_.Get()) t->SetText(std::to_string(popup_->CrystalPrice()));
    // The gray is only a colour: a press still reaches OnWathAdsButton, which then gives the
    // notice that the ad is loading.
    if (auto* b = ad_.Get()) b->SetColor(popup_->AdReady() ? engine::Color{1, 1, 1, 1} : engine::Color{0.7f, 0.7f, 0.7f, 1});
}

}  // namespace game
