#pragma once

#include "engine/json/Record.h"

namespace game {

// The rating prompt's saved state: the main save's section "feedbackData".
// Once proposed (answered with any rating, or left by its exit), the prompt
// never comes again.
struct FeedbackSaveData {
    bool isAlreadyProposed = false;
};

POPPET_RECORD(FeedbackSaveData, isAlreadyProposed)

}  // namespace game
