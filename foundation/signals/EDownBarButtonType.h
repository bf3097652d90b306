#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The buttons of the bottom bar.
enum class EDownBarButtonType : std::int32_t {
    Book = 0,
    Spawn = 1,
    Shop = 2,
    EnergyStatusUI = 3,
};

POPPET_ENUM(EDownBarButtonType, Book, Spawn, Shop, EnergyStatusUI)

}  // namespace game
