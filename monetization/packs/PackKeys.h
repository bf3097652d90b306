#pragma once

#include "data/tables/enums/EGoodName.h"

#include <array>
#include <string_view>

namespace game::packs {

// The offer packs, numbered 1 and 2 in this order, with their products.
inline constexpr std::array<std::string_view, 2> kOfferPackKeys = {"gold_and_unit_pack", "gods_max_pack"};
inline constexpr std::array<std::string_view, 2> kOfferPackProducts = {"iap_offer_first_2", "iap_offer_second_2"};
// The resource pack of the energy chest.
inline constexpr std::string_view kEnergyChestPackKey = "energy_chest_pack";
// The permanent packs, in the order of their cards.
inline constexpr std::array<std::string_view, 5> kPermanentPackKeys = {
    "gold_almanac", "magic_sword", "charging_station", "full_additional_pack", "disable_ads_pack"};
// The packs the full pack holds, in the order of its pictures.
inline constexpr std::array<std::string_view, 3> kFullPackContents = {"gold_almanac", "magic_sword",
                                                                      "charging_station"};
inline constexpr std::string_view kFullPackKey = "full_additional_pack";
inline constexpr std::string_view kNoAdsPackKey = "disable_ads_pack";
inline constexpr std::string_view kNoAdsProduct = "no_ads";

// The money product of a permanent pack by its good kind; empty (logged)
// for a kind that has none.
std::string_view ProductIdForPaidOffer(EGoodName kind);
// The money product of a permanent pack or offer pack by its key; empty for
// another key.
std::string_view ProductIdForPackKey(std::string_view key);
// True for the keys that can be bought only once (offer and permanent packs).
bool IsOnceOnlyPack(std::string_view key);

}  // namespace game::packs
