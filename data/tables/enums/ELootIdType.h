#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The three loot slots of an artifact's level cost.
enum class ELootIdType : std::int32_t {
    X = 0,
    Y = 1,
    Z = 2,
};

POPPET_ENUM(ELootIdType, X, Y, Z)

}  // namespace game
