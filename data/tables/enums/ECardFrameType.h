#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The frames of a god's card. Tables name the members by name.
enum class ECardFrameType : std::int32_t {
    None = 0,
    Wood = 1,
    Silver = 2,
    Gold = 3,
};

POPPET_ENUM(ECardFrameType, None, Wood, Silver, Gold)

}  // namespace game
