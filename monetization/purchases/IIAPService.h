#pragma once

#include "engine/signal/Event.h"
#include "monetization/purchases/ProductDetails.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// One entry of the data noted with a purchase (a god id, an index).
using PurchaseDataEntry = std::variant<std::string, int>;

// The one way to buy a store product for real money and to read its price.
class IIAPService {
public:
    virtual ~IIAPService() = default;

    // Raised once per run, when the store has finished initialising.
    engine::Event<> OnInitializeComplete;
    // Raised after a completed purchase: after its grant is on disk and the
    // caller's action ran.
    engine::Event<const PurchasedProduct&> OnProductPurchased;
    // Raised after a failed or cancelled purchase.
    engine::Event<const PurchasedProduct&> OnProductPurchaseFailed;

    // True once any purchase has completed, in this run or an earlier one.
    virtual bool HasPurchaseBeenMade() const = 0;
    // Completed purchases over the game's life.
    virtual int InAppBoughtCount() const = 0;
    // Starts buying a product. The action (may be empty) runs when the
    // purchase completes in this run; the data is noted for the products
    // that need it (a new photo, the royal offer: a god id and an index).
    virtual void PurchaseProduct(const std::string& productId, std::function<void()> additionalAction,
                                 const std::vector<PurchaseDataEntry>& dataForSave) = 0;
    // The product's details; none while the store is not ready or when the
    // catalogue has no such product.
    virtual std::optional<ProductDetails> TryGetProductDetails(std::string_view productId) const = 0;
    // True while a purchase of the product is started and not answered.
    virtual bool IsPurchasePending(std::string_view productId) const = 0;
};

}  // namespace game
