/*
 * Wires the presenter into two windows, one selling the pack for crystals and one for money, and
 * puts them on screen through the window manager. Construct comes first in both; EnqueueShow then
 * queues a callback that calls Show when its turn comes. The crystal window also runs a return
 * loop: Show listens for the notice sending the player to the shop, that starts a wait for the
 * shop to close, and the close queues the window again.
 */
#include "monetization/offers/maxgods/MaxGodsOfferWindows.h"

#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "monetization/offers/maxgods/IGodsPackOffers.h"
#include "shell/windows/WindowManager.h"

namespace game {

void MaxGodsCrystalOfferWindow::Construct(WindowManager& windowManager, ShopPopup* shopPopup,
                                          IGodsPackOffers* iapOfferService,
                                          NotEnoughResourcesPopup* notEnoughResourcesPopup,
                                          WalletService* walletService) {
    windowManager_ = &windowManager;
    if (shopPopup != nullptr) shopPopup_ = shopPopup->GetHandle<ShopPopup>();
    if (notEnoughResourcesPopup != nullptr) {
        notEnough_ = notEnoughResourcesPopup->GetHandle<NotEnoughResourcesPopup>();
    }
    packs_ = iapOfferService;
    // No store is passed, so the presenter's money texts and product purchase do nothing in this
    // window.
    presenter_.Construct(nullptr, walletService, iapOfferService, notEnoughResourcesPopup);
    windowManager.RegisterCreatedWindow(*this);
}

void MaxGodsCrystalOfferWindow::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    // The queue may run the callback later, so it holds a handle and skips a window that is gone
    // by then.
    const engine::Handle<MaxGodsCrystalOfferWindow> self = GetHandle<MaxGodsCrystalOfferWindow>();
    windowManager_->EnqueueWindow<MaxGodsCrystalOfferWindow>([self] {
        if (MaxGodsCrystalOfferWindow* window = self.Get()) window->Show();
    });
}

void MaxGodsCrystalOfferWindow::Show() {
    // Listens only from Show to Close, so a notice opened from elsewhere while this window is
    // closed does not bring it back.
    if (NotEnoughResourcesPopup* notice = notEnough_.Get()) {
        openingInAppShop_ = notice->OpeningInAppShop.Subscribe([this](NotEnoughResourcesPopup&) { OnOpeningInAppShop(); });
    }
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

bool MaxGodsCrystalOfferWindow::Close(bool immediately) {
    const bool closed = Window<MaxGodsCrystalOfferWindow>::Close(immediately);
    // shopClosed_ stays connected on purpose of the return loop: a window closed while the shop is
    // open still comes back.
    openingInAppShop_.Disconnect();
    return closed;
}

void MaxGodsCrystalOfferWindow::OnOpeningInAppShop() {
    // One trip to the shop starts one wait; the next Show listens again.
    openingInAppShop_.Disconnect();
    ShopPopup* shop = shopPopup_.Get();
    if (shop == nullptr) return;
    shopClosed_ = shop->CloseWindowEvent().Subscribe(
        [this](window_module::IWindow&, const window_module::WindowResultEventArgs&) { ShowAfterCloseOfShopPopup(); });
}

void MaxGodsCrystalOfferWindow::ShowAfterCloseOfShopPopup() {
    // Dropped first, or each later closing of the shop would queue the window again.
    shopClosed_.Disconnect();
    if (packs_ != nullptr && !packs_->IsOfferPurchased(MaxGodsOfferPresenter::kOfferKey)) EnqueueShow();
}

void MaxGodsIAPOfferOfferWindow::Construct(WindowManager& windowManager, IPackProductStore* iapService) {
    windowManager_ = &windowManager;
    // Without a wallet and pack service the crystal purchase returns at once, so this window never
    // raises the not-enough notice and needs no return loop.
    presenter_.Construct(iapService, nullptr, nullptr, nullptr);
    windowManager.RegisterCreatedWindow(*this);
}

void MaxGodsIAPOfferOfferWindow::EnqueueShow() {
    if (windowManager_ == nullptr) return;
    const engine::Handle<MaxGodsIAPOfferOfferWindow> self = GetHandle<MaxGodsIAPOfferOfferWindow>();
    windowManager_->EnqueueWindow<MaxGodsIAPOfferOfferWindow>([self] {
        if (MaxGodsIAPOfferOfferWindow* window = self.Get()) window->Show();
    });
}

void MaxGodsIAPOfferOfferWindow::Show() { ShopWindowSupport::ShowNow(windowManager_, ClassName); }

}  // namespace game
