#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The kinds of merge chain and merge node. Tables name the members by name.
enum class EMergeCategory : std::int32_t {
    Ghost = 0,
    Monster = 1,
    Zombie = 2,
    Doll = 3,
    Skull = 4,
};

POPPET_ENUM(EMergeCategory, Ghost, Monster, Zombie, Doll, Skull)

}  // namespace game
