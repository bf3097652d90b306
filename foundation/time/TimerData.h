#pragma once

#include "engine/json/Record.h"
#include "foundation/ranges/FloatRange.h"

#include <cstdint>
#include <optional>

namespace game {

// The whole state of a countdown, kept inside its owner's saved record (a
// doll's box timer, a booster, a booster offer, a timer game event).
struct TimerData {
    // The countdown restarts itself at once after finishing.
    bool autoReset = false;
    // The countdown has run out, or was forced to end, and was not restarted.
    bool isTimerFinished = true;
    // Every start or restart draws a new length from timerInitRange.
    bool useRange = false;
    // Length of the current countdown in seconds; -1 for a timer never
    // started or de-initialised.
    float timerInitValue = -1.0f;
    // Seconds remaining.
    float timer = 0.0f;
    // The fill reported by the last TimerFillAmountDelta.
    float previousFillAmount = 0.0f;
    // The lengths range mode draws from.
    std::optional<FloatRange> timerInitRange;
    // UTC ticks of the last start or restart.
    std::int64_t startTimestamp = 0;
    // Seconds of every step applied since the last start or restart,
    // including steps after the countdown ran out.
    float fullWorkSeconds = 0.0f;
    // The timer was started since it was created or last de-initialised.
    bool isInitialized = false;

    // How much of the countdown has passed: 0 at its start, 1 at its end.
    float TimerFillAmount() const {
        if (timerInitValue == 0.0f) return 1.0f;
        return 1.0f - timer / timerInitValue;
    }
};

POPPET_RECORD(TimerData, autoReset, isTimerFinished, useRange, timerInitValue, timer, previousFillAmount,
              timerInitRange, startTimestamp, fullWorkSeconds, isInitialized)

}  // namespace game
