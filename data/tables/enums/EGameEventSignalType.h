#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The game facts that signal-counting game events count. Tables name the members by name.
enum class EGameEventSignalType : std::int32_t {
    None = 0,
    MergeUnitCount = 1,
    UnboxUnitCount = 2,
    CreateUnitCount = 3,
    CreateUnitLevelCount = 4,
    OpenUnitCount = 5,
    MergeUnitLevelCount = 6,
};

POPPET_ENUM(EGameEventSignalType, None, MergeUnitCount, UnboxUnitCount, CreateUnitCount, CreateUnitLevelCount,
            OpenUnitCount, MergeUnitLevelCount)

}  // namespace game
