#pragma once

#include <cstdint>

#include "foundation/collections/EnumUtils.h"

namespace game {

// The kinds of daily task. Tables name the members by name.
enum class EDailyTaskType : std::int32_t {
    None = 0,
    MergeUnitCount = 1,
    UnboxUnitCount = 2,
    CreateUnitCount = 3,
    CreateUnitLevelCount = 4,
    OpenUnitCount = 5,
    MergeUnitLevelCount = 6,
    PlayTimeSeconds = 7,
};

POPPET_ENUM(EDailyTaskType, None, MergeUnitCount, UnboxUnitCount, CreateUnitCount, CreateUnitLevelCount, OpenUnitCount,
            MergeUnitLevelCount, PlayTimeSeconds)

}  // namespace game
