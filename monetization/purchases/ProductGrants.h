#pragma once

#include "monetization/purchases/ProductDetails.h"

#include <span>
#include <string_view>

namespace game {

class IOfferGrants;
class WalletService;

// What a product grants when its purchase completes.
enum class EProductGrant {
    Crystals,              // the payout's crystals, when the payout is Crystal
    ReceiveOfferResource,  // a permanent pack or the resource pack
    ReceiveGoodsOfOffer,   // an offer pack
    AddsAcquiredOffer,     // the key; the offer that owns it grants
    OwnPurchase,           // granted and finished by its own feature (the photo)
};

// One product and its grant.
struct ProductGrant {
    std::string_view productId;
    EProductGrant grant;
    // The pack or offer key the grant reaches (none for crystals).
    std::string_view key;
};

// Every product the game sells, with its grant.
std::span<const ProductGrant> ProductGrants();

// The grant of a product; none for a product the game does not sell.
const ProductGrant* FindProductGrant(std::string_view productId);

// Applies the grant of a purchased product, whole, at once; false (logged)
// when it could not be applied (no crystals in a crystal payout, no pack
// service).
bool ApplyProductGrant(const ProductGrant& grant, const PurchasedProduct& product, WalletService* wallet,
                       IOfferGrants* offers);

}  // namespace game
