/*
 * Builds the doll offer popup's widgets once and afterwards only rewrites their texts, sprites and
 * visibility from the popup's state. Build keeps handles to the widgets that change, ties the
 * three buttons to the popup's methods and subscribes Redraw to Changed; Redraw also runs on each
 * Update. State flows one way, from DollOfferPopup's getters into the widgets, and taps go back as
 * direct calls. The view holds bare pointers to the popup and the sprite library, so both must
 * stay valid as long as it lives.
 */
#include "monetization/offers/doll/DollOfferPopupView.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/sound/GameSounds.h"
#include "monetization/offers/doll/DollOfferPopup.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

namespace {

// Over the field's windows, under the notices (the ad-loading notice opens over it).
constexpr int kSortingOrder = 560;
constexpr engine::Color kBlueBox{0.35f, 0.62f, 1.0f, 0.9f};

}  // namespace

// The closing Redraw sets the order here: it reads popup_ without a null test, and it fills only
// widgets whose handles are already stored. A new widget that changes with the popup needs its
// handle saved before that call.
DollOfferPopupView& DollOfferPopupView::Build(DollOfferPopup& popup, const engine::art::SpriteLibrary* library) {
    auto& view = popup.AddChild<DollOfferPopupView>();
    view.SetSortingOrder(kSortingOrder);
    view.popup_ = &popup;
    view.art_ = library;

    PopupLook look;
    look.size = {900, 1180};
    look.headerWidth = 640;
    look.titleKey = "DollOfferPopupTitle";
    look.titleSize = 58;
    look.closeButton = true;
    const PopupFrame frame = AddPopupFrame(view, library, look);
    ui::Image& panel = *frame.panel;
    ui::Button& close = *frame.close;

    AddRays(panel, library, kBlueBox, 560);
    auto& picture = AddImage(panel, library, art::kMissing, {1, 1, 1, 1}, "Doll");
    picture.Place({0.5f, 0}, {0, 150}, {380, 380}, {0.5f, 0});
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    auto& badge = AddImage(panel, library, art::kSlotFrame, {1, 1, 1, 1}, "Level");
    badge.Place({0.5f, 0}, {0, 560}, {200, 100}, {0.5f, 0});
    auto& level = AddText(badge, "", 56, kInk, ui::HorizontalAlignment::Center, "Value");
    level.Stretch();
    level.SetBold(true);
    auto& info = AddFittedText(panel, library, 46, kInk, ui::HorizontalAlignment::Center, "Info", 28);
    info.Place({0.5f, 0}, {0, 690}, {780, 180}, {0.5f, 0});
    info.SetWordWrap(true);

    auto& watch = AddButton(panel, library, "Green", "", 0, "Watch");
    watch.Place({0.5f, 1}, {0, -60}, {560, 150}, {0.5f, 1});
    auto& adIcon = AddImage(watch, library, art::kAdIcon, {1, 1, 1, 1}, "AdIcon");
    adIcon.Place({0, 0.5f}, {30, 0}, {100, 100}, {0, 0.5f});
    adIcon.SetPreserveAspect(true);
    adIcon.SetRaycastTarget(false);
    auto& watchCaption = AddFittedText(watch, library, 50, kLight, ui::HorizontalAlignment::Center, "Caption", 30);
    // Leaves room for the ad icon, which covers 30 + 100 = 130 of the button's 560. The text
    // starts at 140 and has 560 - 140 - 30 = 390 left.
    watchCaption.Stretch(140, 0, 30, 0);
    watchCaption.SetBold(true);
    watchCaption.SetRaycastTarget(false);
    Localize(watchCaption, "DollOfferPopupWatch");
    auto& openCaption = AddFittedText(watch, library, 50, kLight, ui::HorizontalAlignment::Center, "OpenCaption", 30);
    // The caption for ads switched off. The icon is hidden then, so the text may use 560 - 30 - 30
    // = 500.
    openCaption.Stretch(30, 0, 30, 0);
    openCaption.SetBold(true);
    openCaption.SetRaycastTarget(false);
    Localize(openCaption, "DollOfferPopupOpen");

    auto& loading = AddButton(panel, library, "Grey", "", 0, "Loading");
    // Same place and size as the watch button, because Redraw shows one or the other; move or
    // resize them together.
    loading.Place({0.5f, 1}, {0, -60}, {560, 150}, {0.5f, 1});
    auto& loadingCaption = AddFittedText(loading, library, 48, kLight, ui::HorizontalAlignment::Center, "Caption", 28);
    loadingCaption.Stretch(30, 0, 30, 0);
    loadingCaption.SetRaycastTarget(false);
    Localize(loadingCaption, "DollOfferPopupLoading");

    DollOfferPopup* model = &popup;
    view.OnClick(close, [model] { model->OnCloseButton(); });
    view.OnClick(watch, [model] { model->OnAdsButton(); });
    view.OnClick(loading, [model] { model->OnAdsLoadingButton(); });
    view.picture_ = picture.GetHandle<ui::Image>();
    view.level_ = level.GetHandle<ui::Text>();
    view.info_ = info.GetHandle<ui::Text>();
    view.watch_ = watch.GetHandle<ui::Button>();
    view.adIcon_ = adIcon.GetHandle<ui::Image>();
    view.watchCaption_ = watchCaption.GetHandle<ui::Text>();
    view.openCaption_ = openCaption.GetHandle<ui::Text>();
    view.loading_ = loading.GetHandle<ui::Button>();
    DollOfferPopupView* self = &view;
    // The lambda holds a bare pointer to the view, so the connection is kept among the view's own.
    view.connections_.push_back(popup.Changed.Subscribe([self] { self->Redraw(); }));
    view.Redraw();
    return view;
}

void DollOfferPopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void DollOfferPopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

// CanWatchAds and AdsEnabled are asked anew on each update, so the buttons follow them even when
// no Changed is raised.
void DollOfferPopupView::Update(const engine::FrameTime&) { Redraw(); }

void DollOfferPopupView::Redraw() {
    if (auto* picture = picture_.Get()) {
        // Without an icon the picture keeps what it showed last, at first the art::kMissing sprite
        // from Build.
        if (popup_->UnitIcon()) ShowIcon(*picture, popup_->UnitIcon(), art_);
    }
    if (auto* level = level_.Get()) level->SetText(popup_->LevelText());
    if (auto* info = info_.Get()) info->SetText(popup_->LevelInfo());
    // Two independent answers: canWatch chooses between the watch and the loading button, adsOn
    // chooses the look of the watch button. With canWatch true and adsOn false the button is
    // orange, without the icon and with the open caption; with canWatch false the loading button
    // shows whatever adsOn says.
    const bool canWatch = popup_->CanWatchAds();
    const bool adsOn = popup_->AdsEnabled();
    if (auto* watch = watch_.Get()) {
        SetShown(watch, canWatch);
        watch->SetInteractable(canWatch);
        watch->SetSprite(Sprite(art_, art::ButtonSpriteId(adsOn ? "Green" : "Orange")));
    }
    SetShown(adIcon_, adsOn);
    SetShown(watchCaption_, adsOn);
    SetShown(openCaption_, !adsOn);
    SetShown(loading_, !canWatch);
}

}  // namespace game
