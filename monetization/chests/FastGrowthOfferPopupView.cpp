/*
 * Builds the purchase window's widgets once and afterwards only refreshes them. Build lays out the
 * panel, keeps handles to the parts that change and subscribes Redraw to the popup's Changed
 * event. Redraw copies pictures, price and waiting state from the popup, while clicks go the other
 * way, into the popup's button methods.
 */
#include "monetization/chests/FastGrowthOfferPopupView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/chests/FastGrowthOfferPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr int kSortingOrder = 560;
constexpr engine::Color kRed{1.0f, 0.45f, 0.4f, 0.9f};

// Anchors the tile to the middle of the panel's top edge, so at.x is the offset of the tile's
// centre and at.y the distance down to its top.
ui::Image& AddTile(ui::Image& panel, const engine::art::SpriteLibrary* library, std::string name, engine::Vec2 at,
                   float size) {
    auto& tile = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, std::move(name));
    tile.Place({0.5f, 0}, at, {size, size}, {0.5f, 0});
    return tile;
}

}  // namespace

FastGrowthOfferPopupView& FastGrowthOfferPopupView::Build(FastGrowthOfferPopup& popup,
                                                          const engine::art::SpriteLibrary* library, int crystals) {
    auto& view = popup.AddChild<FastGrowthOfferPopupView>();
    view.SetSortingOrder(kSortingOrder);
    // Both fields must be set before the Redraw at the end of Build, which uses popup_ without a
    // null test.
    view.popup_ = &popup;
    view.art_ = library;

    PopupLook look;
    look.size = {940, 1150};
    look.headerWidth = 680;
    look.titleKey = "FastGrowthOfferTitle";
    look.titleSize = 58;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    auto& close = AddCloseButton(panel, library);

    auto& info = AddFittedText(panel, library, 44, kInk, ui::HorizontalAlignment::Center, "Info", 26);
    info.Place({0.5f, 0}, {0, 120}, {800, 150}, {0.5f, 0});
    info.SetWordWrap(true);
    Localize(info, "FastGrowthOfferText");

    auto& rays = AddImage(panel, library, art::kRays, kRed, "Rays");
    rays.Place({0.5f, 0}, {0, 240}, {620, 380}, {0.5f, 0});
    // The rays are decoration and must not take presses, as with the pictures below.
    rays.SetRaycastTarget(false);
    for (int i = 0; i < FastGrowthOfferPopup::kDollImages; ++i) {
        // Centres the three tiles on the panel: i = 0, 1, 2 gives x = -270, 0, 270. Tiles 250 wide
        // leave gaps of 20, and the row spans 790 of the panel's 940.
        auto& tile = AddTile(panel, library, "Doll" + std::to_string(i + 1), {static_cast<float>(i - 1) * 270, 290}, 250);
        // Starts with the placeholder picture, which stays until the popup has been given sprites.
        auto& doll = AddImage(tile, library, art::kMissing, {1, 1, 1, 1}, "Image");
        doll.Stretch(22, 22, 22, 22);
        doll.SetPreserveAspect(true);
        doll.SetRaycastTarget(false);
        view.dolls_.push_back(doll.GetHandle<ui::Image>());
    }
    // The second row starts at 600, which is 60 below the doll tiles' end at 290 + 250 = 540. The
    // two tiles at -150 and 150 leave a gap of 50.
    auto& crystalTile = AddTile(panel, library, "Crystals", {-150, 600}, 250);
    auto& crystalIcon = AddImage(crystalTile, library, art::kCrystalIcon, {1, 1, 1, 1}, "Icon");
    crystalIcon.Place({0.5f, 1}, {0, -18}, {140, 140}, {0.5f, 1});
    crystalIcon.SetPreserveAspect(true);
    crystalIcon.SetRaycastTarget(false);
    // The count is fixed when the window is built, 50 becoming "x50"; Redraw does not touch it.
    std::string crystalCount = "x";
    crystalCount += std::to_string(crystals);
    auto& crystalText = AddText(crystalTile, crystalCount, 48, kInk,
                                ui::HorizontalAlignment::Center, "Value");
    crystalText.Place({0.5f, 0}, {0, 12}, {230, 70}, {0.5f, 0});
    crystalText.SetBold(true);
    auto& artifactTile = AddTile(panel, library, "Artifact", {150, 600}, 250);
    auto& artifactIcon = AddImage(artifactTile, library, art::kLootIcon, {1, 1, 1, 1}, "Icon");
    artifactIcon.Place({0.5f, 1}, {0, -18}, {140, 140}, {0.5f, 1});
    artifactIcon.SetPreserveAspect(true);
    artifactIcon.SetRaycastTarget(false);
    auto& artifactText = AddFittedText(artifactTile, library, 40, kInk, ui::HorizontalAlignment::Center, "Value", 24);
    artifactText.Place({0.5f, 0}, {0, 12}, {230, 70}, {0.5f, 0});
    artifactText.SetBold(true);
    Localize(artifactText, "FastGrowthOfferArtifact");

    // The button carries both the price and the waiting text; Redraw shows one of them at a time.
    const PriceButton priceButton = AddPriceButton(panel, library, {}, "ChestOfferStoreWaiting");
    ui::Button& buy = *priceButton.button;
    ui::Text& price = *priceButton.price;
    ui::Text& waiting = *priceButton.waiting;

    // The click handlers keep a raw pointer, which relies on the popup outliving this view, its
    // child.
    FastGrowthOfferPopup* model = &popup;
    view.OnClick(close, [model] { model->OnExitButton(); });
    view.OnClick(buy, [model] { model->OnBuyButton(); });
    view.buy_ = buy.GetHandle<ui::Button>();
    view.price_ = price.GetHandle<ui::Text>();
    view.waiting_ = waiting.GetHandle<ui::Text>();
    FastGrowthOfferPopupView* self = &view;
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->Redraw(); }));
    // Draws the current state at once, since changes made before the subscription were not seen.
    view.Redraw();
    return view;
}

void FastGrowthOfferPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void FastGrowthOfferPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

void FastGrowthOfferPopupView::Redraw() {
    const bool waiting = popup_->IsWaiting();
    const auto& sprites = popup_->DollsImages();
    // Stops at the shorter list. Before any pictures are set the popup's list is empty, so no tile
    // is touched; an empty picture inside the list is skipped too.
    for (std::size_t i = 0; i < dolls_.size() && i < sprites.size(); ++i) {
        if (auto* image = dolls_[i].Get(); image != nullptr && sprites[i]) ShowIcon(*image, sprites[i], art_);
    }
    if (auto* buy = buy_.Get()) {
        // Blocks the button on screen as well; OnBuyButton makes the same test in the popup.
        buy->SetInteractable(!waiting);
        buy->SetSprite(Sprite(art_, art::ButtonSpriteId(waiting ? "Grey" : "Green")));
    }
    if (auto* price = price_.Get()) price->SetText(popup_->PriceText());
    SetShown(price_, !waiting);
    SetShown(waiting_, waiting);
}

}  // namespace game
