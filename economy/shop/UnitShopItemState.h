#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// What a doll-shop row offers. The shop builds only Unknown, BuyForCrystal
// and BuyForGold rows; the ad states are kept for the saved names only.
enum class UnitShopItemState : std::int32_t {
    Unknown = 0,
    Locked = 1,
    BuyForAd = 2,
    BuyForAdBar = 3,
    BuyForAdUnitsBar = 4,
    BuyForCrystal = 5,
    BuyForGold = 6,
    None = 7,
};

POPPET_ENUM(UnitShopItemState, Unknown, Locked, BuyForAd, BuyForAdBar, BuyForAdUnitsBar, BuyForCrystal, BuyForGold,
            None)

}  // namespace game
