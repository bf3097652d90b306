/*
 * Builds the widgets of the starter chest popup once and afterwards only switches them. Build lays
 * out both the offer and the prize state, wires the buttons to the popup's methods and subscribes
 * to its Changed event. From then on Redraw reads the popup's getters and decides what is visible,
 * so presses change the look only by way of the popup's state.
 */
#include "monetization/chests/StarterChestOfferPopupView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/chests/StarterChestOfferPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

constexpr int kSortingOrder = 560;
constexpr engine::Color kGold{1.0f, 0.8f, 0.3f, 0.9f};

}  // namespace

// The view becomes a child of the popup and keeps plain pointers to it and to the library, so both
// have to stay alive as long as the view redraws.
StarterChestOfferPopupView& StarterChestOfferPopupView::Build(StarterChestOfferPopup& popup,
                                                              const engine::art::SpriteLibrary* library) {
    auto& view = popup.AddChild<StarterChestOfferPopupView>();
    view.SetSortingOrder(kSortingOrder);
    view.popup_ = &popup;
    view.art_ = library;

    PopupLook look;
    look.size = {900, 1180};
    look.headerWidth = 660;
    look.titleKey = "StarterChestOfferTitle";
    look.titleSize = 58;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    auto& close = AddCloseButton(panel, library);

    AddRays(panel, library, kGold, 560, 90);
    // Starts with the missing-art sprite, because no offer may be set yet; Redraw puts the real
    // picture in.
    auto& artifact = AddImage(panel, library, art::kMissing, {1, 1, 1, 1}, "Artifact");
    artifact.Place({0.5f, 0}, {0, 160}, {360, 360}, {0.5f, 0});
    artifact.SetPreserveAspect(true);
    // The picture takes no pointer input, so it can't catch presses meant for something else.
    artifact.SetRaycastTarget(false);
    auto& badge = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, "Level");
    badge.Place({0.5f, 0}, {0, 560}, {220, 100}, {0.5f, 0});
    auto& level = AddText(badge, "", 52, kInk, ui::HorizontalAlignment::Center, "Value");
    level.Stretch();
    level.SetBold(true);
    auto& info = AddFittedText(panel, library, 46, kInk, ui::HorizontalAlignment::Center, "Info", 28);
    info.Place({0.5f, 0}, {0, 690}, {780, 180}, {0.5f, 0});
    info.SetWordWrap(true);
    Localize(info, "StarterChestOfferText");
    // Takes the same place and size as the info text above, 780 by 180 at 690. That works only
    // because Redraw shows exactly one of the two.
    auto& prizeInfo = AddFittedText(panel, library, 52, kGreen, ui::HorizontalAlignment::Center, "Prize", 30);
    prizeInfo.Place({0.5f, 0}, {0, 690}, {780, 180}, {0.5f, 0});
    prizeInfo.SetWordWrap(true);
    prizeInfo.SetBold(true);
    Localize(prizeInfo, "StarterChestOfferPrize");

    const PriceButton priceButton = AddPriceButton(panel, library, {}, "ChestOfferStoreWaiting");
    ui::Button& buy = *priceButton.button;
    ui::Text& price = *priceButton.price;
    ui::Text& waiting = *priceButton.waiting;

    // Created with an empty caption, since the text below is added separately to shrink from 52
    // down to 30 for long translations.
    auto& accept = AddButton(panel, library, "Orange", "", 0, "Accept");
    accept.Place({0.5f, 1}, {0, -60}, {560, 150}, {0.5f, 1});
    auto& acceptCaption = AddFittedText(accept, library, 52, kLight, ui::HorizontalAlignment::Center, "Caption", 30);
    acceptCaption.Stretch(30, 0, 30, 0);
    acceptCaption.SetBold(true);
    // The caption lies over the button, so it must let presses through to it.
    acceptCaption.SetRaycastTarget(false);
    Localize(acceptCaption, "ChestOfferAccept");

    StarterChestOfferPopup* model = &popup;
    view.OnClick(close, [model] { model->OnExitButton(); });
    view.OnClick(buy, [model] { model->OnBuyButton(); });
    view.OnClick(accept, [model] { model->OnAcceptButton(); });
    // Redraw reaches the widgets through these handles and checks them, so one that is gone is
    // skipped.
    view.artifact_ = artifact.GetHandle<ui::Image>();
    view.level_ = level.GetHandle<ui::Text>();
    view.info_ = info.GetHandle<ui::Text>();
    view.prizeInfo_ = prizeInfo.GetHandle<ui::Text>();
    view.buy_ = buy.GetHandle<ui::Button>();
    view.price_ = price.GetHandle<ui::Text>();
    view.waiting_ = waiting.GetHandle<ui::Text>();
    view.accept_ = accept.GetHandle<ui::Button>();
    view.close_ = close.GetHandle<ui::Button>();
    StarterChestOfferPopupView* self = &view;
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->Redraw(); }));
    // Changed reports only later changes, so the state the popup already has is drawn here.
    view.Redraw();
    return view;
}

void StarterChestOfferPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void StarterChestOfferPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

// Sets every switchable widget on each call instead of tracking what changed, so it can run any
// number of times and in any state.
void StarterChestOfferPopupView::Redraw() {
    const bool prize = popup_->IsPrizeShown();
    const bool waiting = popup_->IsWaiting();
    if (auto* artifact = artifact_.Get()) {
        // With no picture set, the image keeps what it showed before.
        if (popup_->ArtifactImage()) ShowIcon(*artifact, popup_->ArtifactImage(), art_);
    }
    if (auto* level = level_.Get()) level->SetText(std::to_string(popup_->NextLevel()));
    SetShown(info_, !prize);
    SetShown(prizeInfo_, prize);
    if (auto* buy = buy_.Get()) {
        SetShown(buy, !prize);
        // While the store is asked the button stays visible but grey and can't be pressed;
        // OnBuyButton checks the same flag again.
        buy->SetInteractable(!waiting);
        buy->SetSprite(Sprite(art_, art::ButtonSpriteId(waiting ? "Grey" : "Green")));
    }
    // The text is set even while hidden, so the price is right as soon as the waiting caption
    // goes.
    if (auto* price = price_.Get()) price->SetText(popup_->PriceText());
    SetShown(price_, !waiting);
    SetShown(waiting_, waiting);
    SetShown(accept_, prize);
    // Close and accept replace each other: once the prize is shown, accept is the button that
    // closes the popup.
    SetShown(close_, !prize);
}

}  // namespace game
