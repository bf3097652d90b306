#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The states of a doll on the field, saved as their numbers.
enum class ECharacterState : std::int32_t {
    InBox = 0,  // closed in a box
    Idle = 1,   // open: tappable and movable
    Merge = 2,  // being merged away; inert
};

POPPET_ENUM(ECharacterState, InBox, Idle, Merge)

}  // namespace game
