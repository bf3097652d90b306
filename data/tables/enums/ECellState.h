#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// How a cell of the field is drawn. Tables name the members by name.
enum class ECellState : std::int32_t {
    None = 0,
    Main = 1,
    SubSelect = 2,
    MainSelect = 3,
    Broken = 4,
};

POPPET_ENUM(ECellState, None, Main, SubSelect, MainSelect, Broken)

}  // namespace game
