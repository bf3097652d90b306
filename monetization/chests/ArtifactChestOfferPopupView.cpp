/*
 * Builds the widgets of the artifact chest popup once and refreshes them from the popup's state.
 * Build hangs the view under the popup, keeps handles to the parts that vary, wires the buttons to
 * the popup and subscribes Redraw to Changed. From then on data flows one way: the popup changes,
 * raises Changed, and Redraw copies its getters into the widgets. Presses go the other way,
 * straight to the popup's button methods.
 */
#include "monetization/chests/ArtifactChestOfferPopupView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/chests/ArtifactChestOfferPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr int kSortingOrder = 560;
constexpr engine::Color kViolet{0.7f, 0.45f, 1.0f, 0.9f};

}  // namespace

ArtifactChestOfferPopupView& ArtifactChestOfferPopupView::Build(ArtifactChestOfferPopup& popup,
                                                                const engine::art::SpriteLibrary* library) {
    // The view is a child of the popup, which is why it and its callbacks keep plain pointers to
    // the popup.
    auto& view = popup.AddChild<ArtifactChestOfferPopupView>();
    view.SetSortingOrder(kSortingOrder);
    view.popup_ = &popup;
    view.art_ = library;

    PopupLook look;
    look.size = {940, 1320};
    look.headerWidth = 680;
    look.titleKey = "ArtifactChestOfferTitle";
    look.titleSize = 58;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    auto& close = AddCloseButton(panel, library);

    AddRays(panel, library, kViolet, 440, 90);
    // The picture is a placeholder until Redraw has a sprite from the offer.
    auto& artifact = AddImage(panel, library, art::kMissing, {1, 1, 1, 1}, "Artifact");
    // The rows stack downwards from the panel's top edge: this picture ends at 140 + 300 = 440,
    // the levels line runs from 450 to 520, the description from 530 to 780, and the tiles start
    // at 800. Making one taller means moving those below it.
    artifact.Place({0.5f, 0}, {0, 140}, {300, 300}, {0.5f, 0});
    artifact.SetPreserveAspect(true);
    artifact.SetRaycastTarget(false);
    auto& plus = AddLocalizedText(panel, "ArtifactChestOfferLevels", 46, kGreen, ui::HorizontalAlignment::Center,
                                  "Levels");
    plus.Place({0.5f, 0}, {0, 450}, {780, 70}, {0.5f, 0});
    plus.SetBold(true);
    auto& description = AddFittedText(panel, library, 38, kInk, ui::HorizontalAlignment::Center, "Description", 24);
    description.Place({0.5f, 0}, {0, 530}, {800, 250}, {0.5f, 0});
    description.SetWordWrap(true);

    auto& dollTile = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, "DollTile");
    dollTile.Place({0.5f, 0}, {-170, 800}, {260, 260}, {0.5f, 0});
    // The doll is a child of its tile, so hiding the tile hides both.
    auto& doll = AddImage(dollTile, library, art::kMissing, {1, 1, 1, 1}, "Doll");
    doll.Stretch(24, 24, 24, 24);
    doll.SetPreserveAspect(true);
    doll.SetRaycastTarget(false);
    auto& energyTile = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, "EnergyTile");
    // Centres at -170 and 170 with a width of 260 put the tiles at -300 to -40 and 40 to 300, a
    // gap of 80. The energy tile keeps its place when the doll tile is hidden.
    energyTile.Place({0.5f, 0}, {170, 800}, {260, 260}, {0.5f, 0});
    auto& energyIcon = AddImage(energyTile, library, art::kEnergyIcon, {1, 1, 1, 1}, "Icon");
    energyIcon.Place({0.5f, 1}, {0, -20}, {150, 150}, {0.5f, 1});
    energyIcon.SetPreserveAspect(true);
    energyIcon.SetRaycastTarget(false);
    auto& energy = AddText(energyTile, "", 48, kInk, ui::HorizontalAlignment::Center, "Value");
    energy.Place({0.5f, 0}, {0, 14}, {240, 70}, {0.5f, 0});
    energy.SetBold(true);

    const PriceButton priceButton = AddPriceButton(panel, library, {}, "ChestOfferStoreWaiting");
    ui::Button& buy = *priceButton.button;
    ui::Text& price = *priceButton.price;
    ui::Text& waiting = *priceButton.waiting;

    ArtifactChestOfferPopup* model = &popup;
    view.OnClick(close, [model] { model->OnExitButton(); });
    view.OnClick(buy, [model] { model->OnBuyButton(); });
    view.artifact_ = artifact.GetHandle<ui::Image>();
    view.dollTile_ = dollTile.GetHandle<ui::Image>();
    view.doll_ = doll.GetHandle<ui::Image>();
    view.energy_ = energy.GetHandle<ui::Text>();
    view.description_ = description.GetHandle<ui::Text>();
    view.buy_ = buy.GetHandle<ui::Button>();
    view.price_ = price.GetHandle<ui::Text>();
    view.waiting_ = waiting.GetHandle<ui::Text>();
    ArtifactChestOfferPopupView* self = &view;
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->Redraw(); }));
    // The first drawing is done by hand, because an offer set before the subscription raised
    // Changed with no view listening.
    view.Redraw();
    return view;
}

void ArtifactChestOfferPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void ArtifactChestOfferPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

void ArtifactChestOfferPopupView::Redraw() {
    const bool waiting = popup_->IsWaiting();
    // An empty sprite leaves the picture that is already there.
    if (auto* artifact = artifact_.Get(); artifact != nullptr && popup_->ArtifactImage()) {
        ShowIcon(*artifact, popup_->ArtifactImage(), art_);
    }
    const auto& doll = popup_->NextUnitSprite();
    SetShown(dollTile_, doll.has_value());
    // Two separate cases: no value means there is no doll and the tile is hidden above; a value
    // holding an empty sprite keeps the tile shown with its earlier picture.
    if (auto* image = doll_.Get(); image != nullptr && doll && *doll) ShowIcon(*image, *doll, art_);
    if (auto* energy = energy_.Get()) energy->SetText(popup_->EnergyValue());
    if (auto* description = description_.Get()) description->SetText(popup_->ArtifactDescription());
    if (auto* buy = buy_.Get()) {
        // The popup also ignores presses while waiting; this makes the button show it, together
        // with the grey sprite.
        buy->SetInteractable(!waiting);
        buy->SetSprite(Sprite(art_, art::ButtonSpriteId(waiting ? "Grey" : "Green")));
    }
    if (auto* price = price_.Get()) price->SetText(popup_->PriceText());
    // Price and waiting text take turns: exactly one of them is meant to be visible.
    SetShown(price_, !waiting);
    SetShown(waiting_, waiting);
}

}  // namespace game
