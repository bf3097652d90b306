/*
 * Turns the store's own product record into the plain values the game works with. A purchased
 * product goes through the same conversion as a catalogue one and then gains its transaction id,
 * so both read payouts by the same rules.
 */
#include "monetization/purchases/ProductDetails.h"

#include "engine/sdk/store/IPurchaseStore.h"

#include <cmath>
#include <limits>

namespace game {

ProductDetails ProductDetails::From(const engine::sdk::StoreProduct& product) {
    ProductDetails details;
    details.Id = product.id;
    if (EnumUtils<EResourceType>::IsValueInEnumRange(product.payoutSubtype)) {
        for (const EResourceType type : EnumUtils<EResourceType>::GetValues()) {
            if (EnumUtils<EResourceType>::NameOf(type) == product.payoutSubtype) details.Payout.ResourceType = type;
        }
        const double quantity = std::trunc(product.payoutQuantity);
        // The range is checked on the double because casting NaN or a value outside int is
        // undefined. So 499.9 becomes 499, while -3 or 3e9 becomes 0.
        const bool fits = std::isfinite(quantity) && quantity >= 0.0 &&
                          quantity <= static_cast<double>(std::numeric_limits<int>::max());
        details.Payout.Amount = fits ? static_cast<int>(quantity) : 0;
    }
    details.Price = static_cast<float>(product.price);
    details.LocalizedPriceText = product.localizedPriceText;
    details.CurrencyCode = product.isoCurrencyCode;
    return details;
}

PurchasedProduct PurchasedProduct::From(const engine::sdk::StoreProduct& product) {
    PurchasedProduct purchased;
    static_cast<ProductDetails&>(purchased) = ProductDetails::From(product);
    purchased.TransactionId = product.transactionId;
    return purchased;
}

}  // namespace game
