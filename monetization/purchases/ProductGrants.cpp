/*
 * Maps a product id to a fixed grant row and carries that row out. A caller finds the row with
 * FindProductGrant, then passes it to ApplyProductGrant with the purchased product: crystals go to
 * the wallet by the payout, pack and offer rows send their key to the offer service, and an
 * own-purchase row does nothing here. Only the service a row needs has to be present, so a crystal
 * row works with null offers and a pack row with a null wallet.
 */
#include "monetization/purchases/ProductGrants.h"

#include "economy/wallet/WalletService.h"
#include "engine/log/Log.h"
#include "monetization/purchases/IOfferGrants.h"

#include <array>
#include <string>

namespace game {
namespace {

using G = EProductGrant;

// The size must match the rows: extra rows fail to compile, while too few would compile and leave
// blank entries at the end. The royal_offer key has to equal RoyalOffer::OFFER_KEY_ID, which that
// offer compares against.
constexpr std::array<ProductGrant, 19> kGrants = {{
    {"crystals_pack_1", G::Crystals, ""},
    {"crystals_pack_2", G::Crystals, ""},
    {"crystals_pack_3", G::Crystals, ""},
    {"crystals_pack_4", G::Crystals, ""},
    {"crystals_pack_5", G::Crystals, ""},
    {"permanent_bonus_xp", G::ReceiveOfferResource, "gold_almanac"},
    {"permanent_bonus_damage", G::ReceiveOfferResource, "magic_sword"},
    {"permanent_bonus_energy", G::ReceiveOfferResource, "charging_station"},
    {"no_ads", G::ReceiveOfferResource, "disable_ads_pack"},
    {"permanent_bonuses_full_pack", G::ReceiveOfferResource, "full_additional_pack"},
    {"iap_offer_first_2", G::ReceiveGoodsOfOffer, "gold_and_unit_pack"},
    {"iap_offer_second_2", G::ReceiveGoodsOfOffer, "gods_max_pack"},
    {"artifact_chest", G::AddsAcquiredOffer, "ArtifactChest"},
    {"energy_chest", G::ReceiveOfferResource, "energy_chest_pack"},
    // Granted at once (no wait for its popup): the popup only shows it.
    {"starter_chest", G::AddsAcquiredOffer, "StarterChest"},
    {"photo_offer", G::AddsAcquiredOffer, "PhotoPackOffer"},
    {"new_photo", G::OwnPurchase, ""},
    {"fast_growth", G::AddsAcquiredOffer, "GrowChest"},
    {"royal_offer", G::AddsAcquiredOffer, "RoyalOffer"},
}};

}  // namespace

std::span<const ProductGrant> ProductGrants() { return kGrants; }

const ProductGrant* FindProductGrant(std::string_view productId) {
    for (const ProductGrant& grant : kGrants) {
        // Ids must match exactly, case included. The returned pointer stays valid for the whole
        // run because the table is static.
        if (grant.productId == productId) return &grant;
    }
    return nullptr;
}

bool ApplyProductGrant(const ProductGrant& grant, const PurchasedProduct& product, WalletService* wallet,
                       IOfferGrants* offers) {
    const std::string key(grant.key);
    switch (grant.grant) {
        case EProductGrant::Crystals:
            // The payout the store handed over with the purchase, not a new
            // look-up: a catalogue change cannot swallow a paid pack.
            if (product.Payout.ResourceType != EResourceType::Crystal || product.Payout.Amount <= 0) {
                engine::log::Error("The crystal product \"" + product.Id + "\" pays out no crystals; nothing is granted");
                return false;
            }
            if (wallet == nullptr) {
                engine::log::Error("The crystals of \"" + product.Id + "\" have no wallet to go to");
                return false;
            }
            // The wallet's own answer becomes the result, so a refused addition counts as a grant
            // that was not applied.
            return wallet->TryAddCrystal(product.Payout.Amount);
        case EProductGrant::ReceiveOfferResource:
        case EProductGrant::ReceiveGoodsOfOffer:
        case EProductGrant::AddsAcquiredOffer:
            if (offers == nullptr) {
                engine::log::Error("The product \"" + product.Id + "\" has no pack service to grant it");
                return false;
            }
            if (grant.grant == EProductGrant::ReceiveOfferResource) {
                offers->ReceiveOfferResource(key, EBuyingType::Money);
            } else if (grant.grant == EProductGrant::ReceiveGoodsOfOffer) {
                offers->ReceiveGoodsOfOffer(key, EBuyingType::Money, 0);
            } else {
                offers->AddsAcquiredOffer(key, EBuyingType::Money, 0);
            }
            // True means the key was handed over; no outcome is read back from the service.
            return true;
        case EProductGrant::OwnPurchase:
            return true;
    }
    return false;
}

}  // namespace game
