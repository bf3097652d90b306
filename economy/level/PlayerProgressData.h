#pragma once

#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"

#include <cstdint>

namespace game {

// The player's level and experience, the main save's section
// "playerProgressData".
struct PlayerProgressData {
    // Completed level-ups; 0 for a new player.
    std::int32_t level = 0;
    // Experience gained since the last level-up.
    engine::LargeNumber experience;
};

POPPET_RECORD(PlayerProgressData, level, experience)

}  // namespace game
