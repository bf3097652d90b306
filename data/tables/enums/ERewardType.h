#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The kinds of magic-cauldron reward. Tables name the members by name.
enum class ERewardType : std::int32_t {
    None = 0,
    Gold = 1,
    Crystal = 2,
    Unit = 3,
};

POPPET_ENUM(ERewardType, None, Gold, Crystal, Unit)

}  // namespace game
