#pragma once

#include "data/remote/packs/OfferRemoteData.h"
#include "engine/signal/Event.h"
#include "monetization/purchases/EBuyingType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// What the max gods offers need of the pack service: the pack's record, whether
// it was bought, granting it once paid, and the event every grant ends with.
class IGodsPackOffers {
public:
    virtual ~IGodsPackOffers() = default;

    // The pack's record while it is on sale (not bought when the packs were read).
    virtual std::optional<OfferRemoteData> TryGetOffer(std::string_view offerKey) const = 0;
    virtual bool IsOfferPurchased(std::string_view offerKey) const = 0;
    // Grants the pack's goods, records the key as bought and raises
    // OfferAccepted; the price was paid already.
    virtual void ReceiveGoodsOfOffer(const std::string& offerKey, EBuyingType buyingType, int price) = 0;
    virtual engine::Event<const std::string&, EBuyingType>& OfferAccepted() = 0;
};

// What the money variant needs of the purchase service: the store's price of a
// product and a purchase of it. The purchase service grants a completed purchase
// through the pack service, so the offer hears it by OfferAccepted.
class IPackProductStore {
public:
    virtual ~IPackProductStore() = default;

    // The product's price and currency code once the store has answered.
    virtual bool TryGetProductPrice(std::string_view productId, double& price, std::string& currency) const = 0;
    virtual void PurchaseProduct(const std::string& productId) = 0;
    // Raised when the store has become ready (prices can be read).
    virtual engine::Event<>& OnInitializeComplete() = 0;
};

}  // namespace game
