#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The kinds of good that rewards and offers grant. Tables name the members by name.
enum class EGoodName : std::int32_t {
    ReceiveCrystals = 0,
    ReceiveGoldByTime = 1,
    IncreaseMinUnitLevel = 2,
    OpenTheGoddess = 3,
    Loot = 4,
    ReceiveUnit = 5,
    AddLevelCurrentGodness = 6,
    Skulls = 7,
    Unit = 8,
    ChargingStation = 9,
    MagicSword = 10,
    GoldAlmanac = 11,
    FullAdditionalPack = 12,
    ReceiveEnergyAmount = 13,
    DisableAdsPack = 14,
    SkillPoints = 15,
};

POPPET_ENUM(EGoodName, ReceiveCrystals, ReceiveGoldByTime, IncreaseMinUnitLevel, OpenTheGoddess, Loot, ReceiveUnit,
            AddLevelCurrentGodness, Skulls, Unit, ChargingStation, MagicSword, GoldAlmanac, FullAdditionalPack,
            ReceiveEnergyAmount, DisableAdsPack, SkillPoints)

}  // namespace game
