/*
 * Builds the views of seven small popups from shared parts and keeps them in step with their
 * windows. Each builder hangs a view under its popup, adds the panel, texts and buttons through
 * the helpers, and sends clicks to the popup's own methods. Where the content can change, the
 * builder also sets a refresh function, which Update runs to read the popup and write to the
 * widgets. Those functions hold widgets by handle but the popup, and where needed the sprite
 * library, by plain address, so both have to outlive the view's updates.
 */
#include "economy/shop/ui/NoticePopupViews.h"

#include "economy/art/CellArt.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NoPlaceOnFieldPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/OfferForSeeRewardAds.h"
#include "economy/shop/ReceiveUnitPopup.h"
#include "economy/shop/ResourcePurchasePopup.h"
#include "economy/shop/UnitUnlockPanel.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/di/Container.h"
#include "foundation/sound/GameSounds.h"
#include "shell/art/ArtIds.h"
#include "shell/startup/ShellUi.h"
#include "shell/windows/view/WindowViewKit.h"

namespace game {

using namespace shell_ui;
using namespace window_view;
namespace ui = engine::ui;

void NoticePopupView::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void NoticePopupView::Construct(GameSounds* sounds) { SetClickSounds(sounds); }

void NoticePopupView::Update(const engine::FrameTime&) {
    // The popups with fixed content set no refresh function, and calling an empty std::function
    // would throw.
    if (refresh_) refresh_();
}

namespace {

// Above the shop window (500) and the settings window (600): a notice opens
// over the window that raised it.
constexpr int kNoticeOrder = 700;
constexpr engine::Color kMessage{0.36f, 0.25f, 0.48f, 1};

// The parts every popup has.
struct Frame {
    // Plain pointers serve only while a builder runs; whatever a refresh function needs later is
    // taken from them as a handle.
    NoticePopupView* view = nullptr;
    ui::Image* panel = nullptr;
    ui::Text* title = nullptr;
};

// A dimmed screen with a panel of the height and a header; the title shows
// the text of the key (none: the caller sets it).
Frame AddFrame(engine::Object& window, const art::SpriteLibrary& library, float height, const std::string& titleKey,
               int sortingOrder = kNoticeOrder) {
    const art::SpriteLibrary* lib = &library;
    auto& view = window.AddChild<NoticePopupView>();
    view.SetSortingOrder(sortingOrder);
    AddDim(view, lib, {0.08f, 0.02f, 0.12f, 0.62f});
    auto& panel = AddPanel(view, lib, {0, 0}, {880, height});
    auto& header = AddPanelHeader(panel, lib, 620, -44);
    // An empty key makes a plain text that starts blank. BuildNotEnough relies on this, because
    // its title comes from the popup on each refresh.
    ui::Text& title = titleKey.empty()
                          ? AddText(header, "", 56, kLight, ui::HorizontalAlignment::Center, "Title")
                          : AddLocalizedText(header, titleKey, 56, kLight, ui::HorizontalAlignment::Center, "Title");
    title.Stretch(20, 0, 20, 0);
    title.SetAutoSize(34);
    title.SetBold(true);
    title.SetOutline(kTitleOutline, 5);
    return {&view, &panel, &title};
}

// The red close button in the panel's top-right corner.
ui::Button& AddClose(Frame& frame, const art::SpriteLibrary& library, std::function<void()> action) {
    auto& close = AddCloseButton(*frame.panel, &library);
    // Wired through the view rather than straight to the button, so that the click sound handed to
    // Construct applies.
    frame.view->OnClick(close, std::move(action));
    return close;
}

// A big picture centred in the panel at the height.
ui::Image& AddPicture(Frame& frame, const art::SpriteLibrary& library, std::string_view sprite, float y,
                      float size = 220) {
    auto& glow = AddImage(*frame.panel, &library, art::kGlow, {1, 0.92f, 0.6f, 0.9f}, "Glow");
    // Half as large again as the picture and raised by a quarter of its size, which keeps both on
    // one centre. With y 140 and size 220 the glow runs from 85 to 415 and the picture from 140 to
    // 360, both centred on 250. Change the two factors together or the glow drifts off.
    glow.Place({0.5f, 0}, {0, y - size * 0.25f}, {size * 1.5f, size * 1.5f}, {0.5f, 0});
    auto& picture = AddImage(*frame.panel, &library, sprite, {1, 1, 1, 1}, "Picture");
    picture.Place({0.5f, 0}, {0, y}, {size, size}, {0.5f, 0});
    picture.SetPreserveAspect(true);
    return picture;
}

// A wrapped message of the key centred in the panel at the height.
ui::Text& AddMessage(Frame& frame, const std::string& key, float y, float height = 170) {
    // An empty key leaves the text blank for a refresh function to fill; the doll popups use it
    // this way for the doll's name.
    ui::Text& text = key.empty() ? AddText(*frame.panel, "", 46, kMessage, ui::HorizontalAlignment::Center, "Message")
                                 : AddLocalizedText(*frame.panel, key, 46, kMessage,
                                                    ui::HorizontalAlignment::Center, "Message");
    text.Place({0.5f, 0}, {0, y}, {760, height}, {0.5f, 0});
    text.SetWordWrap(true);
    return text;
}

// The main button at the panel's bottom, with the caption of the key.
ui::Button& AddMainButton(Frame& frame, const art::SpriteLibrary& library, std::string_view colour,
                          const std::string& key, std::function<void()> action, float x = 0, float width = 440) {
    auto& button = AddLocalizedButton(*frame.panel, &library, colour, key, 52, "Main");
    // Measured from the panel's bottom edge, so the button keeps its place when the height
    // changes. In a panel 820 high it covers 630 to 770, clear of a message that starts at 420 and
    // is 150 high. A taller message or a lower panel has to keep that gap.
    button.Place({0.5f, 1}, {x, -50}, {width, 140}, {0.5f, 1});
    frame.view->OnClick(button, std::move(action));
    return button;
}

}  // namespace

namespace NoticePopupViews {

void BuildNotEnough(NotEnoughResourcesPopup& popup, const art::SpriteLibrary& library) {
    Frame frame = AddFrame(popup, library, 820, "");
    NotEnoughResourcesPopup* window = &popup;
    AddClose(frame, library, [window] { window->OnClose(); });
    ui::Image& picture = AddPicture(frame, library, art::kCrystalIcon, 140);
    ui::Text& message = AddMessage(frame, "", 420, 150);
    ui::Button& shop =
        AddMainButton(frame, library, "Green", "NotEnoughShopButton", [window] { window->OnOpenInApp(); });
    // Takes the same place as the shop button above. The refresh shows exactly one of the two, so
    // their active states must stay opposites.
    ui::Button& ok = AddMainButton(frame, library, "Orange", "NoticeOkButton", [window] { window->OnClose(); });
    const auto pictureHandle = picture.GetHandle<ui::Image>();
    const auto messageHandle = message.GetHandle<ui::Text>();
    const auto titleHandle = frame.title->GetHandle<ui::Text>();
    const auto shopHandle = shop.GetHandle<ui::Button>();
    const auto okHandle = ok.GetHandle<ui::Button>();
    const art::SpriteLibrary* lib = &library;
    // Copies the handles, the window pointer and the library pointer. The local references end
    // with this function, so the lambda must not use them; each handle is asked again on every run
    // and skipped when its widget is gone.
    frame.view->SetRefresh([=] {
        // Any type other than Crystal shows the gold icon.
        const bool crystal = window->ResourceType() == EResourceType::Crystal;
        if (auto* t = titleHandle.Get()) t->SetText(window->TitleText());
        if (auto* p = pictureHandle.Get()) p->SetSprite(Sprite(lib, crystal ? art::kCrystalIcon : art::kGoldIcon));
        if (auto* m = messageHandle.Get()) m->SetText(window->MessageText());
        if (auto* b = shopHandle.Get()) b->SetActive(window->BuyButtonShown());
        if (auto* b = okHandle.Get()) b->SetActive(!window->BuyButtonShown());
    });
}

// Nothing here depends on the popup's state, so no refresh function is set. Both buttons end in
// OnClose.
void BuildNoPlace(NoPlaceOnFieldPopup& popup, const art::SpriteLibrary& library) {
    Frame frame = AddFrame(popup, library, 820, "NoPlaceOnFieldTitle");
    NoPlaceOnFieldPopup* window = &popup;
    AddClose(frame, library, [window] { window->OnClose(); });
    AddPicture(frame, library, art::CellSpriteId("Base", "Broken"), 140);
    AddMessage(frame, "NoPlaceOnFieldText", 420, 150);
    AddMainButton(frame, library, "Orange", "NoticeOkButton", [window] { window->OnClose(); });
}

void BuildPurchase(ResourcePurchasePopup& popup, const art::SpriteLibrary& library) {
    Frame frame = AddFrame(popup, library, 760, "ResourcePurchaseTitle");
    ResourcePurchasePopup* window = &popup;
    // Closing and accepting are separate calls on the popup: this one goes to CloseButton, and
    // only the green button below reaches OnAcceptButton.
    AddClose(frame, library, [window] { window->CloseButton(); });
    auto& priceRow = AddImage(*frame.panel, &library, art::kSlotFrame, {1, 1, 1, 1}, "Price");
    priceRow.Place({0.5f, 0}, {0, 240}, {520, 170}, {0.5f, 0});
    auto& icon = AddImage(priceRow, &library, art::kCrystalIcon, {1, 1, 1, 1}, "Icon");
    icon.Place({0, 0.5f}, {40, 0}, {120, 120}, {0, 0.5f});
    icon.SetPreserveAspect(true);
    auto& amount = AddText(priceRow, "", 80, kInk, ui::HorizontalAlignment::Center, "Amount");
    // Starts right of the icon, which covers 40 to 160 of the row, and ends at 500 of its 520, so
    // a wider icon needs this moved as well.
    amount.Place({0, 0}, {170, 0}, {330, 170}, {0, 0});
    amount.SetBold(true);
    AddMainButton(frame, library, "Green", "ResourcePurchaseYes", [window] { window->OnAcceptButton(); });
    const auto iconHandle = icon.GetHandle<ui::Image>();
    const auto amountHandle = amount.GetHandle<ui::Text>();
    const art::SpriteLibrary* lib = &library;
    frame.view->SetRefresh([=] {
        // Any type other than Gold shows the crystal icon, the reverse of the default in
        // BuildNotEnough.
        const bool gold = window->PriceType() == EResourceType::Gold;
        if (auto* i = iconHandle.Get()) i->SetSprite(Sprite(lib, gold ? art::kGoldIcon : art::kCrystalIcon));
        // The price after its inline icon, which the view draws itself.
        const std::string& info = window->PriceInfo();
        // Cuts after the first "> ". For "<x> 250" the match is at 2, so the text from 4 on,
        // "250", is shown. A price without that mark is shown whole.
        const std::size_t cut = info.find("> ");
        if (auto* t = amountHandle.Get()) t->SetText(cut == std::string::npos ? info : info.substr(cut + 2));
    });
}

// Fixed content like BuildNoPlace: the texts come from their keys, no refresh function is set, and
// both buttons call OnClose.
void BuildAdLoading(MessageAboutTheLoadOfAdsPopup& popup, const art::SpriteLibrary& library) {
    Frame frame = AddFrame(popup, library, 820, "AdLoadingTitle");
    MessageAboutTheLoadOfAdsPopup* window = &popup;
    AddClose(frame, library, [window] { window->OnClose(); });
    AddPicture(frame, library, art::kTimerIcon, 140);
    AddMessage(frame, "AdLoadingText", 420, 150);
    AddMainButton(frame, library, "Orange", "NoticeOkButton", [window] { window->OnClose(); });
}

void BuildAdOffer(OfferForSeeRewardAds& popup, const art::SpriteLibrary& library) {
    Frame frame = AddFrame(popup, library, 820, "OfferForSeeRewardAdsTitle");
    OfferForSeeRewardAds* window = &popup;
    AddClose(frame, library, [window] { window->OnClose(); });
    AddPicture(frame, library, art::kAdIcon, 140);
    AddMessage(frame, "OfferForSeeRewardAdsText", 420, 150);
    AddMainButton(frame, library, "Green", "OfferForSeeRewardAdsButton", [window] { window->OnClose(); });
}

void BuildUnlockPanel(UnitUnlockPanel& panel, const art::SpriteLibrary& library) {
    Frame frame = AddFrame(panel, library, 900, "UnitUnlockTitle");
    UnitUnlockPanel* window = &panel;
    auto& rays = AddImage(*frame.panel, &library, art::kRays, {1, 0.9f, 0.55f, 0.8f}, "Rays");
    rays.Place({0.5f, 0}, {0, 60}, {520, 520}, {0.5f, 0});
    // The missing-picture sprite is only a starting value; the refresh replaces it once the panel
    // has an avatar.
    ui::Image& picture = AddPicture(frame, library, art::kMissing, 130, 340);
    // Borrows the message text for the doll's name, then overrides its size and colour. It covers
    // 560 to 660, and in this 900 high panel the button starts at 710.
    ui::Text& name = AddMessage(frame, "", 560, 100);
    name.SetFontSize(60);
    name.SetBold(true);
    name.SetColor(kInk);
    AddMainButton(frame, library, "Green", "UnitUnlockButton", [window] { window->OnClick(); });
    const auto pictureHandle = picture.GetHandle<ui::Image>();
    const auto nameHandle = name.GetHandle<ui::Text>();
    frame.view->SetRefresh([=] {
        if (auto* p = pictureHandle.Get()) {
            // An empty avatar leaves the sprite as it was, so the picture is never blanked from
            // here.
            if (window->UnitAvatar()) p->SetSprite(window->UnitAvatar());
        }
        if (auto* t = nameHandle.Get()) t->SetText(window->UnitName());
    });
}

void BuildReceiveUnit(ReceiveUnitPopup& popup, const art::SpriteLibrary& library) {
    Frame frame = AddFrame(popup, library, 960, "ReceiveUnitTitle");
    ReceiveUnitPopup* window = &popup;
    // The corner button calls CloseAllWindows while the main button calls CloseWindow, so the two
    // are not interchangeable.
    AddClose(frame, library, [window] { window->CloseAllWindows(); });
    auto& rays = AddImage(*frame.panel, &library, art::kRays, {1, 0.9f, 0.55f, 0.8f}, "Rays");
    rays.Place({0.5f, 0}, {0, 60}, {520, 520}, {0.5f, 0});
    ui::Image& picture = AddPicture(frame, library, art::kMissing, 130, 340);
    ui::Text& name = AddMessage(frame, "", 540, 90);
    name.SetFontSize(60);
    name.SetBold(true);
    name.SetColor(kInk);
    auto& badge = AddImage(*frame.panel, &library, art::kSlotFrame, {1, 1, 1, 1}, "Level");
    // Fits between the name, which ends at 630, and the main button, which starts at 770 in this
    // 960 high panel. The badge itself covers 640 to 740.
    badge.Place({0.5f, 0}, {0, 640}, {360, 100}, {0.5f, 0});
    auto& levelLabel =
        AddLocalizedText(badge, "ReceiveUnitLevel", 44, kMessage, ui::HorizontalAlignment::Right, "Label");
    // Right-aligned and ending at 210, with the value left-aligned from 230, so caption and number
    // meet across a gap of 20 whatever their lengths.
    levelLabel.Place({0, 0}, {0, 0}, {210, 100}, {0, 0});
    auto& level = AddText(badge, "", 54, kInk, ui::HorizontalAlignment::Left, "Value");
    level.Place({0, 0}, {230, 0}, {120, 100}, {0, 0});
    level.SetBold(true);
    AddMainButton(frame, library, "Green", "ReceiveUnitButton", [window] { window->CloseWindow(); });
    const auto pictureHandle = picture.GetHandle<ui::Image>();
    const auto nameHandle = name.GetHandle<ui::Text>();
    const auto levelHandle = level.GetHandle<ui::Text>();
    frame.view->SetRefresh([=] {
        if (auto* p = pictureHandle.Get()) {
            // As in BuildUnlockPanel, an empty icon keeps the sprite already shown.
            if (window->UnitIcon()) p->SetSprite(window->UnitIcon());
        }
        if (auto* t = nameHandle.Get()) t->SetText(window->NameText());
        if (auto* t = levelHandle.Get()) t->SetText(window->LevelText());
    });
}

}  // namespace NoticePopupViews
}  // namespace game
