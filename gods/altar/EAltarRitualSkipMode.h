#pragma once

#include "foundation/collections/EnumUtils.h"

#include <cstdint>

namespace game {

// How the rest of a running ritual is skipped.
enum class EAltarRitualSkipMode : std::int32_t {
    REWARDED_VIDEO = 0,
    CRYSTAL = 1,
};

POPPET_ENUM(EAltarRitualSkipMode, REWARDED_VIDEO, CRYSTAL)

}  // namespace game
