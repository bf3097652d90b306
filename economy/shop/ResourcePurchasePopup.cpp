/*
 * Shows a price in crystals or gold and reports the player's answer through Closed, without taking
 * the payment. Both Show overloads store the price, its currency and its text before the window
 * appears, and OnAcceptButton checks the wallet against them. Both buttons end in Finish, which
 * raises Closed before it closes the window.
 */
#include "economy/shop/ResourcePurchasePopup.h"

#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/wallet/WalletService.h"

namespace game {

void ResourcePurchasePopup::Construct(WindowManager& windowManager, WalletService& walletService,
                                      NotEnoughResourcesPopup& notEnoughResourcesPopup) {
    windowManager_ = &windowManager;
    wallet_ = &walletService;
    notEnough_ = &notEnoughResourcesPopup;
    windowManager.RegisterCreatedWindow(*this);
}

void ResourcePurchasePopup::Show(int price) {
    priceInfo_ = "<sprite name=status_icon_gem> " + std::to_string(price);
    priceType_ = EResourceType::Crystal;
    price_ = price;
    ShowPopup();
}

void ResourcePurchasePopup::Show(const engine::LargeNumber& price) {
    priceInfo_ = "<sprite name=status_icon_gold> " + price.ToNaturalString();
    priceType_ = EResourceType::Gold;
    bigNuberPrice_ = price;
    ShowPopup();
}

void ResourcePurchasePopup::ShowPopup() { ShopWindowSupport::ShowNow(windowManager_, ClassName); }

void ResourcePurchasePopup::OnAcceptButton() {
    if (wallet_ != nullptr) {
        // Only the price field of the current kind is read; the other may still hold the amount of
        // an earlier Show.
        const bool holds = priceType_ == EResourceType::Crystal ? wallet_->HasCrystalAmount(price_)
                           : priceType_ == EResourceType::Gold  ? wallet_->HasGoldAmount(bigNuberPrice_)
                                                                : false;
        if (holds) {
            Finish(true);
            return;
        }
        if (priceType_ != EResourceType::None && notEnough_ != nullptr) notEnough_->Show(priceType_);
    }
    // Without a wallet the answer is false too, with no notice shown.
    Finish(false);
}

void ResourcePurchasePopup::CloseButton() { Finish(false); }

void ResourcePurchasePopup::Finish(bool accepted) {
    Closed.Invoke(accepted);
    Close(true);
}

}  // namespace game
