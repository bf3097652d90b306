#pragma once

#include "engine/time/Clock.h"
#include "foundation/time/TimeSpan.h"

#include <cstdint>

namespace game {

// A stored moment (UTC ticks) and the time spent away since it. A stamp of 0
// holds no moment and stands for the present. Owners fill it with a moment
// they saved, such as the main save's last-save moment.
class Timestamp {
public:
    // Sets the moment.
    void Init(std::int64_t ticks) { timestamp_ = ticks; }
    // The moment, 0 when none is set.
    std::int64_t GetValue() const { return timestamp_; }
    // The moment in UTC ticks, or now when none is set.
    std::int64_t LastSession(const engine::IClock& clock) const;
    // The time from the moment until now. A moment ahead of the clock (the
    // device clock was set back) gives no absence at all.
    TimeSpan PlayerAbsenceTime(const engine::IClock& clock) const;

    // The current UTC moment in ticks, the moment other parts save.
    static std::int64_t GetTicks(const engine::IClock& clock) { return clock.UtcNowTicks(); }

private:
    std::int64_t timestamp_ = 0;
};

}  // namespace game
