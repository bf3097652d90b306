#pragma once

#include <cstdint>

#include "foundation/time/TimeSpan.h"

namespace game {

// The application was paused at that moment (UTC ticks).
class GamePausedSignal {
public:
    explicit GamePausedSignal(std::int64_t pauseTimestamp) : pauseTimestamp_(pauseTimestamp) {}
    [[nodiscard]] std::int64_t PauseTimestamp() const { return pauseTimestamp_; }

private:
    std::int64_t pauseTimestamp_;
};

// The application resumed after being away for PauseTime since PauseTimestamp (UTC ticks).
class GameUnpausedSignal {
public:
    GameUnpausedSignal(std::int64_t pauseTimestamp, TimeSpan pauseTime)
        : pauseTimestamp_(pauseTimestamp), pauseTime_(pauseTime) {}
    [[nodiscard]] std::int64_t PauseTimestamp() const { return pauseTimestamp_; }
    [[nodiscard]] TimeSpan PauseTime() const { return pauseTime_; }

private:
    std::int64_t pauseTimestamp_;
    TimeSpan pauseTime_;
};

}  // namespace game
