#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The two kinds of loot: they decide the random pool a draw comes from and
// the crystal price of a missing item.
enum class ELootType : std::int32_t {
    Ordinary = 0,
    Rare = 1,
};

POPPET_ENUM(ELootType, Ordinary, Rare)

}  // namespace game
