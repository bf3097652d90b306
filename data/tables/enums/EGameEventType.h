#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The kinds of saved game event. Tables name the members by name.
enum class EGameEventType : std::int32_t {
    None = 0,
    Timer = 1,
    Signal = 2,
    Counter = 3,
};

POPPET_ENUM(EGameEventType, None, Timer, Signal, Counter)

}  // namespace game
