#pragma once

#include "monetization/purchases/EBuyingType.h"

#include <string>

namespace game {

// What the product grants need of the offer packs service.
class IOfferGrants {
public:
    virtual ~IOfferGrants() = default;

    // Grants a permanent pack or the resource pack and records its key.
    virtual void ReceiveOfferResource(const std::string& offerKeyId, EBuyingType buyingType) = 0;
    // Grants an offer pack's goods and records its key.
    virtual void ReceiveGoodsOfOffer(const std::string& offerKeyId, EBuyingType buyingType, int crystalPrice) = 0;
    // Records a key as bought and announces it to the offer that owns it.
    virtual void AddsAcquiredOffer(const std::string& offerKeyId, EBuyingType buyingType, int crystalPrice) = 0;
    // Shows what the grants paid for with money gave (the receive popup):
    // called once the purchase is on disk and finished in the store.
    virtual void ShowMoneyGrants() = 0;
};

}  // namespace game
