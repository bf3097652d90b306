#pragma once

#include "engine/json/Record.h"

namespace game {

// How a countdown spent an absence, in seconds: what it had worked before the
// absence, what it worked during it, how far the current countdown has come,
// and what is left of it.
struct OfflineTimerData {
    float preOfflineTime = 0.0f;
    float offlineWorkTime = 0.0f;
    float currentTime = 0.0f;
    float secondsRemaining = 0.0f;
};

POPPET_RECORD(OfflineTimerData, preOfflineTime, offlineWorkTime, currentTime, secondsRemaining)

}  // namespace game
