#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The kinds of level-up bonus: crystals, one more spawn level, one more grid
// cell, gold and energy.
enum class EPlayerLevelBonusType : std::int32_t {
    Crystal = 0,
    MinUnitLevel = 1,
    GridCell = 2,
    Coin = 3,
    Energy = 4,
};

POPPET_ENUM(EPlayerLevelBonusType, Crystal, MinUnitLevel, GridCell, Coin, Energy)

}  // namespace game
