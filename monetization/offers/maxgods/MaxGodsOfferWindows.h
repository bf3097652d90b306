#pragma once

#include "engine/signal/Connection.h"
#include "monetization/offers/maxgods/MaxGodsOfferPresenter.h"
#include "shell/windows/Window.h"

#include <string_view>

namespace game {

class IGodsPackOffers;
class IPackProductStore;
class NotEnoughResourcesPopup;
class ShopPopup;
class WalletService;
class WindowManager;

// The max gods pack for crystals. While it is open, a not-enough notice that
// sends the player to the in-app shop brings the window back when the shop
// closes, unless the pack was bought meanwhile.
class MaxGodsCrystalOfferWindow final : public Window<MaxGodsCrystalOfferWindow> {
public:
    static constexpr std::string_view ClassName = "MaxGodsCrystalOfferWindow";

    void Construct(WindowManager& windowManager, ShopPopup* shopPopup, IGodsPackOffers* iapOfferService,
                   NotEnoughResourcesPopup* notEnoughResourcesPopup, WalletService* walletService);

    // Queues the window in the popup queue.
    void EnqueueShow();
    void Show();
    bool Close(bool immediately) override;

    MaxGodsOfferPresenter& Presenter() { return presenter_; }

private:
    void OnOpeningInAppShop();
    void ShowAfterCloseOfShopPopup();

    WindowManager* windowManager_ = nullptr;
    engine::Handle<ShopPopup> shopPopup_;
    engine::Handle<NotEnoughResourcesPopup> notEnough_;
    IGodsPackOffers* packs_ = nullptr;
    MaxGodsOfferPresenter presenter_;
    engine::Connection openingInAppShop_;
    engine::Connection shopClosed_;
};

// The max gods pack for money, through the pack's store product.
class MaxGodsIAPOfferOfferWindow final : public Window<MaxGodsIAPOfferOfferWindow> {
public:
    static constexpr std::string_view ClassName = "MaxGodsIAPOfferOfferWindow";

    void Construct(WindowManager& windowManager, IPackProductStore* iapService);

    void EnqueueShow();
    void Show();

    MaxGodsOfferPresenter& Presenter() { return presenter_; }

private:
    WindowManager* windowManager_ = nullptr;
    MaxGodsOfferPresenter presenter_;
};

}  // namespace game
