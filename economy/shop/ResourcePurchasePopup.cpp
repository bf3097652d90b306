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
    _priceType = EResourceType::Crystal;
    _price = price;
    ShowPopup();
}

void ResourcePurchasePopup::Show(const engine::LargeNumber& price) {
    priceInfo_ = "<sprite name=status_icon_gold> " + price.ToNaturalString();
    _priceType = EResourceType::Gold;
    _bigNuberPrice = price;
    ShowPopup();
}

void ResourcePurchasePopup::ShowPopup() { ShopWindowSupport::ShowNow(windowManager_, ClassName); }

void ResourcePurchasePopup::OnAcceptButton() {
    if (wallet_ != nullptr) {
        const bool holds = _priceType == EResourceType::Crystal ? wallet_->HasCrystalAmount(_price)
                           : _priceType == EResourceType::Gold  ? wallet_->HasGoldAmount(_bigNuberPrice)
                                                                : false;
        if (holds) {
            Finish(true);
            return;
        }
        if (_priceType != EResourceType::None && notEnough_ != nullptr) notEnough_->Show(_priceType);
    }
    Finish(false);
}

void ResourcePurchasePopup::CloseButton() { Finish(false); }

void ResourcePurchasePopup::Finish(bool accepted) {
    Closed.Invoke(accepted);
    Close(true);
}

}  // namespace game
