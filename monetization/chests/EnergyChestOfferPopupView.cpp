/*
 * Builds the energy chest popup's widgets and keeps three texts current: energy, crystals and
 * price. Build adds the view under the popup, wires both buttons to the popup and subscribes
 * Redraw to Changed. The chest picture, the icons and the localized line are set once and left
 * alone. Redraw copies the popup's texts, so formatting belongs in the popup and not here.
 */
#include "monetization/chests/EnergyChestOfferPopupView.h"

#include "economy/art/BoxArt.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/chests/EnergyChestOfferPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr int kSortingOrder = 560;
constexpr engine::Color kEnergyRays{1, 0.7f, 0.25f, 0.85f};

// One good of the chest: its icon on a tile and its amount under it.
ui::Text& AddGood(ui::Image& panel, const engine::art::SpriteLibrary* library, std::string_view icon, float x,
                  const std::string& name) {
    // Only the horizontal place differs between goods: x is the tile's centre, measured from the
    // panel's middle. At -150 and 150 with a width of 240, the tiles cover -270 to -30 and 30 to
    // 270, which leaves a gap of 60.
    auto& tile = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, name);
    tile.Place({0.5f, 0}, {x, 560}, {240, 240}, {0.5f, 0});
    tile.SetRaycastTarget(false);
    auto& picture = AddImage(tile, library, icon, {1, 1, 1, 1}, "Icon");
    // The insets leave the icon 168 by 156 of the tile's 240 by 240; the 60 makes room for the
    // amount at the bottom edge.
    picture.Stretch(36, 24, 36, 60);
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    auto& amount = AddFittedText(tile, library, 52, kInk, ui::HorizontalAlignment::Center, "Amount", 30);
    amount.Place({0.5f, 1}, {0, -8}, {220, 64}, {0.5f, 1});
    amount.SetBold(true);
    amount.SetRaycastTarget(false);
    // The amount is the one part that changes later, so it alone is returned for the view to keep.
    return amount;
}

}  // namespace

EnergyChestOfferPopupView& EnergyChestOfferPopupView::Build(EnergyChestOfferPopup& popup,
                                                            const engine::art::SpriteLibrary* library) {
    // As a child of the popup, the view can keep a plain pointer to it, and so can the button
    // callbacks.
    auto& view = popup.AddChild<EnergyChestOfferPopupView>();
    view.SetSortingOrder(kSortingOrder);
    view.popup_ = &popup;

    PopupLook look;
    look.size = {900, 1220};
    look.headerWidth = 660;
    look.titleKey = "EnergyChestOfferTitle";
    look.titleSize = 58;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    auto& close = AddCloseButton(panel, library);

    AddRays(panel, library, kEnergyRays, 460, 80);
    auto& chest = AddImage(panel, library, art::BoxSpriteId("ENERGY_CHEST"), {1, 1, 1, 1}, "Chest");
    // Places count down from the panel's top: the chest ends at 120 + 340 = 460, the text runs
    // from 470 to 550 and the tiles from 560 to 800. A taller text box would run into the tiles.
    chest.Place({0.5f, 0}, {0, 120}, {340, 340}, {0.5f, 0});
    chest.SetPreserveAspect(true);
    chest.SetRaycastTarget(false);

    auto& text = AddFittedText(panel, library, 44, kInk, ui::HorizontalAlignment::Center, "Text", 26);
    text.Place({0.5f, 0}, {0, 470}, {780, 80}, {0.5f, 0});
    text.SetWordWrap(true);
    // This line comes from the localization key and not from the popup, so Redraw does not touch
    // it.
    Localize(text, "EnergyChestOfferText");
    auto& energy = AddGood(panel, library, art::kEnergyIcon, -150, "Energy");
    auto& crystals = AddGood(panel, library, art::kCrystalIcon, 150, "Crystals");

    const PriceButton priceButton =
        AddPriceButton(panel, library, {.look = "Blue", .size = {520, 150}, .fontSize = 56, .inset = 20});
    ui::Button& buy = *priceButton.button;
    ui::Text& price = *priceButton.price;

    EnergyChestOfferPopup* model = &popup;
    view.OnClick(close, [model] { model->ExitButtonClick(); });
    view.OnClick(buy, [model] { model->BuyButtonClick(); });
    view.energy_ = energy.GetHandle<ui::Text>();
    view.crystals_ = crystals.GetHandle<ui::Text>();
    view.price_ = price.GetHandle<ui::Text>();
    EnergyChestOfferPopupView* self = &view;
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->Redraw(); }));
    // Fills the texts at once; without it they would stay as built until the next Changed.
    view.Redraw();
    return view;
}

void EnergyChestOfferPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void EnergyChestOfferPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

void EnergyChestOfferPopupView::Redraw() {
    // Each handle is checked on its own, so a missing widget does not keep the others from
    // updating.
    if (auto* energy = energy_.Get()) energy->SetText(popup_->EnergyText());
    if (auto* crystals = crystals_.Get()) crystals->SetText(popup_->CrystalText());
    if (auto* price = price_.Get()) price->SetText(popup_->PriceText());
}

}  // namespace game
