#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// Where a floating text is placed: over the field, over the field from a
// screen point, or over the bottom bar.
enum class EIncomeViewSpawnModeType : std::int32_t {
    Main = 0,
    MainFromScreen = 1,
    OverBottom = 2,
};

POPPET_ENUM(EIncomeViewSpawnModeType, Main, MainFromScreen, OverBottom)

}  // namespace game
