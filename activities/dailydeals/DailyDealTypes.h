#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// What a daily deal gives.
enum class EDailyDealType : std::int32_t {
    RandomLoot = 1,
    RandomRareLoot = 2,
    Crystal = 3,
    Energy = 4,
    Unit = 5,
    Skulls = 6,
    SkillPoint = 7,
};
POPPET_ENUM(EDailyDealType, RandomLoot, RandomRareLoot, Crystal, Energy, Unit, Skulls, SkillPoint)

// How a daily deal is paid.
enum class EDailyDealPriceType : std::int32_t {
    RewardedVideo = 1,
    Gold = 2,
    Crystal = 3,
};
POPPET_ENUM(EDailyDealPriceType, RewardedVideo, Gold, Crystal)

// Where a crystal price comes from.
enum class EDailyDealCrystalPriceMode : std::int32_t {
    Value = 1,
    RandomLootValue = 2,
    RandomRareLootValue = 3,
    EnergyStoreCrystalPrice = 4,
};
POPPET_ENUM(EDailyDealCrystalPriceMode, Value, RandomLootValue, RandomRareLootValue, EnergyStoreCrystalPrice)

// Where a gold price comes from.
enum class EDailyDealGoldPriceMode : std::int32_t {
    Value = 1,
    IncomeOverTime = 2,
    UnitPrice = 3,
};
POPPET_ENUM(EDailyDealGoldPriceMode, Value, IncomeOverTime, UnitPrice)

}  // namespace game
