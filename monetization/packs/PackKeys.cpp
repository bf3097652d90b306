/*
 * Maps packs to their store products, by good kind or by text key, and tells which packs are sold
 * once only. Both lookups answer an unknown pack with an empty view, but only the one by kind logs
 * it.
 */
#include "monetization/packs/PackKeys.h"

#include "engine/log/Log.h"

#include <string>

namespace game::packs {

std::string_view ProductIdForPaidOffer(EGoodName kind) {
    switch (kind) {
        case EGoodName::ChargingStation: return "permanent_bonus_energy";
        case EGoodName::MagicSword: return "permanent_bonus_damage";
        case EGoodName::GoldAlmanac: return "permanent_bonus_xp";
        case EGoodName::FullAdditionalPack: return "permanent_bonuses_full_pack";
        case EGoodName::DisableAdsPack: return kNoAdsProduct;
        default: break;
    }
    engine::log::Error("Incorrect good name: \"" + std::string(EnumUtils<EGoodName>::NameOf(kind)) + "\"");
    return {};
}

std::string_view ProductIdForPackKey(std::string_view key) {
    // These ids repeat those in ProductIdForPaidOffer and kOfferPackProducts, so a changed product
    // id has to be changed there too.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kProducts = {{
        {"gold_almanac", "permanent_bonus_xp"},
        {"magic_sword", "permanent_bonus_damage"},
        {"charging_station", "permanent_bonus_energy"},
        {"full_additional_pack", "permanent_bonuses_full_pack"},
        {"disable_ads_pack", "no_ads"},
        {"gold_and_unit_pack", "iap_offer_first_2"},
        {"gods_max_pack", "iap_offer_second_2"},
    }};
    for (const auto& [pack, product] : kProducts) {
        if (pack == key) return product;
    }
    return {};
}

// Checks the offer and permanent lists in turn. The energy chest pack is in neither, so it gives
// false and may be bought again.
bool IsOnceOnlyPack(std::string_view key) {
    for (std::string_view pack : kOfferPackKeys) {
        if (pack == key) return true;
    }
    for (std::string_view pack : kPermanentPackKeys) {
        if (pack == key) return true;
    }
    return false;
}

}  // namespace game::packs
