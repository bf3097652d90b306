#pragma once

#include "data/tables/enums/EResourceType.h"

#include <string>

namespace engine::sdk {
struct StoreProduct;
}

namespace game {

// What a store product pays out.
struct Payout {
    int Amount = 0;
    EResourceType ResourceType = EResourceType::None;
};

// The read-only view of a store product that the game's cards and rows show.
struct ProductDetails {
    std::string Id;
    float Price = 0.0f;
    game::Payout Payout;
    std::string LocalizedPriceText;
    std::string CurrencyCode;

    // The view of a catalogue product: its payout subtype read as an exact
    // EResourceType member name (none with amount 0 otherwise), its quantity
    // truncated to a whole number.
    static ProductDetails From(const engine::sdk::StoreProduct& product);
};

// A product the store handed over with a purchase.
struct PurchasedProduct : ProductDetails {
    std::string TransactionId;

    static PurchasedProduct From(const engine::sdk::StoreProduct& product);
};

}  // namespace game
