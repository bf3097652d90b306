#pragma once

#include "data/remote/packs/OfferRemoteData.h"
#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace game {

class IGodsPackOffers;
class IPackProductStore;
class NotEnoughResourcesPopup;
class OfferBase;
class WalletService;

struct MaxGodsOfferPresenterInitParams {
    bool isCrystalBuyMode = true;
    OfferRemoteData offer;
    engine::Handle<OfferBase> offerInstance;
};

// The part of a max gods window that sells: the price with the higher price
// crossed out, the buy button of its mode and the exit, which counts a skip.
class MaxGodsOfferPresenter {
public:
    static constexpr const char* kOfferKey = "gods_max_pack";
    static constexpr const char* kProductId = "iap_offer_second_2";

    // The discount in percent the crossed-out prices show, kept within 0..99.
    void SetDiscountSize(int discount);
    int DiscountSize() const { return discountSize_; }

    void Construct(IPackProductStore* iapService, WalletService* walletService, IGodsPackOffers* iapOfferService,
                   NotEnoughResourcesPopup* notEnoughResourcesPopup);
    void Initialize(MaxGodsOfferPresenterInitParams initParams);

    // "{p} <sprite name=status_icon_gem>" and the same with the crossed-out price.
    void SetCrystalPriceText(int crystalPrice);
    // The store's price and the crossed-out one, "12.99 USD"; nothing until the
    // store has the price.
    void UpdateMoneyDiscountUI();
    void PurchaseProduct();
    void BuyingForCrystalsClick();
    void ExitButtonClick();

    bool IsCrystalMode() const { return params_ && params_->isCrystalBuyMode; }
    const std::string& CrystalPriceText() const { return crystalPriceText_; }
    const std::string& BigCrystalPriceText() const { return bigCrystalPriceText_; }
    const std::string& IapPriceText() const { return iapPriceText_; }
    const std::string& IapBigPriceText() const { return iapBigPriceText_; }

    engine::Event<> Changed;

private:
    std::int8_t discountSize_ = 80;
    std::optional<MaxGodsOfferPresenterInitParams> params_;
    IPackProductStore* iapService_ = nullptr;
    WalletService* wallet_ = nullptr;
    IGodsPackOffers* packs_ = nullptr;
    engine::Handle<NotEnoughResourcesPopup> notEnough_;
    engine::Connection storeReady_;
    std::string crystalPriceText_;
    std::string bigCrystalPriceText_;
    std::string iapPriceText_;
    std::string iapBigPriceText_;
};

}  // namespace game
