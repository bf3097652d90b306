#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The kinds of row of the in-game shop table. Tables name the members by name.
enum class ETypeInAppData : std::int32_t {
    DailyDeals = 0,
    Crystals = 1,
    Gold = 2,
};

POPPET_ENUM(ETypeInAppData, DailyDeals, Crystals, Gold)

}  // namespace game
