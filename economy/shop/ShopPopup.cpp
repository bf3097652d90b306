/*
 * Runs the shop window: opening it, switching its three tabs and closing it. OpenWindow clears the
 * other windows, shows this one and then hands over to OpenTab, which resets the tab buttons and
 * content flags before turning on the chosen tab. The doll tab is a window of its own that this
 * class shows and closes, while the other two tabs notify their panels, if set. Changed follows
 * each tab switch, so a view can redraw from the stored flags.
 */
#include "economy/shop/ShopPopup.h"

#include "economy/shop/IShopGift.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/shop/UnitShop.h"
#include "foundation/signals/WindowSignals.h"
#include "foundation/sound/GameSounds.h"

namespace game {
namespace {

// The bottom bar's button the shop answers to.
constexpr EDownBarButtonType kShopBarButton = EDownBarButtonType::Shop;

}  // namespace

ShopPopup::ShopPopup() { SetIsAboveBotomUi(true); }

void ShopPopup::Construct(WindowManager& windowManager, UnitShop& unitShop, GameSounds* sounds, IShopGift* gift) {
    windowManager_ = &windowManager;
    unitShop_ = &unitShop;
    sounds_ = sounds;
    gift_ = gift;
    windowManager.RegisterCreatedWindow(*this);
}

bool ShopPopup::IsOpen() const { return ShopWindowSupport::IsOpen(*this); }

void ShopPopup::Show() { OpenWindow(EShopTab::UnitShop); }

void ShopPopup::Show(EShopTab tab) {
    if (IsOpen()) {
        OpenTab(tab);
    } else {
        OpenWindow(tab);
    }
}

void ShopPopup::EnqueueShow(EShopTab tab) {
    if (IsTabFreeze) return;
    Show(tab);
}

void ShopPopup::CloseClick() {
    if (IsCloseFreeze || !IsOpen()) return;
    if (unitShop_ != nullptr) unitShop_->OnCloseClick();
    Close(true);
    if (signalBus_ != nullptr) signalBus_->Fire(DownBarClosedSignal(kShopBarButton));
}

void ShopPopup::ShopTabButton() { OnTabButton(EShopTab::UnitShop); }
void ShopPopup::InAppTabButton() { OnTabButton(EShopTab::InAppShop); }
void ShopPopup::GoodsTabButton() { OnTabButton(EShopTab::GoodsShop); }

void ShopPopup::OnTabButton(EShopTab tab) {
    if (IsTabFreeze || tab == currentTab_) return;
    OpenTab(tab);
}

bool ShopPopup::GiftButtonShown() const { return gift_ != nullptr && gift_->IsGiftDue(); }

void ShopPopup::TakeGift() {
    // A true GiftButtonShown also proves that gift_ is not null.
    if (!GiftButtonShown()) return;
    gift_->TakeGift();
    Changed.Invoke();
}

void ShopPopup::Activate(bool immediately) { UnderlayWindow<ShopPopup>::Activate(immediately); }

void ShopPopup::OpenWindow(EShopTab tab) {
    if (windowManager_ == nullptr) return;
    // The other windows are closed and announced first, since a CloseAll after ShowNow would take
    // the shop down as well.
    windowManager_->CloseAll();
    if (signalBus_ != nullptr) signalBus_->Fire(AllClosedSignal{});
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
    if (signalBus_ != nullptr) signalBus_->Fire(DownBarShowedSignal(kShopBarButton));
    // The tab opens after the window is shown and before OnShowed, so listeners of OnShowed
    // already read the new CurrentTab.
    OpenTab(tab);
    OnShowed.Invoke();
}

void ShopPopup::OpenTab(EShopTab tab) {
    // UnitShop::Show returns early while its window is open, so that window is closed first, even
    // when the doll tab is chosen again.
    if (unitShop_ != nullptr) unitShop_->OnCloseClick();
    inAppContentShown_ = false;
    goodsContentShown_ = false;
    unitShopTabButton_.SetSelected(false);
    inAppTabButton_.SetSelected(false);
    goodsShopTabButton_.SetSelected(false);
    switch (tab) {
        case EShopTab::GoodsShop:
            goodsShopTabButton_.SetSelected(true);
            goodsContentShown_ = true;
            if (goodsPanel_ != nullptr) goodsPanel_->OnGoodsTabShown();
            break;
        case EShopTab::InAppShop:
            inAppTabButton_.SetSelected(true);
            inAppContentShown_ = true;
            if (inAppPanel_ != nullptr) inAppPanel_->OnInAppTabShown();
            break;
        case EShopTab::UnitShop:
            unitShopTabButton_.SetSelected(true);
            if (unitShop_ != nullptr) unitShop_->Show();
            break;
        // EShopTab::None ends here, with no tab selected and no content shown.
        default:
            break;
    }
    currentTab_ = tab;
    Changed.Invoke();
}

}  // namespace game
