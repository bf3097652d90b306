#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables/enums/EResourceType.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/signal/Event.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/wallet/WalletService.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {


// Asks the player to confirm paying a shown price. It never spends: its
// Closed tells the caller whether the player accepted while the wallet held
// the price.
class ResourcePurchasePopup : public Window<ResourcePurchasePopup> {
public:
    static constexpr std::string_view ClassName = "ResourcePurchasePopup";

    // Takes the window manager (which it registers with), the wallet and the
    // not-enough notice.
    void Construct(WindowManager& windowManager, WalletService& walletService,
                   NotEnoughResourcesPopup& notEnoughResourcesPopup);

    // Shows a crystal price.
    void Show(int price);
    // Shows a gold price.
    void Show(const engine::LargeNumber& price);
    void ShowPopup();
    // The accept button: Closed(true) when the wallet holds the price;
    // otherwise the not-enough notice, then Closed(false).
    void OnAcceptButton();
    // The close button: Closed(false).
    void CloseButton();

    const std::string& PriceInfo() const { return priceInfo_; }
    EResourceType PriceType() const { return priceType_; }

    engine::Event<bool> Closed;

private:
    void Finish(bool accepted);

    WindowManager* windowManager_ = nullptr;
    WalletService* wallet_ = nullptr;
    NotEnoughResourcesPopup* notEnough_ = nullptr;
    std::string priceInfo_;
    EResourceType priceType_ = EResourceType::None;
    std::int32_t price_ = 0;
    engine::LargeNumber bigNuberPrice_;
};

}  // namespace game
