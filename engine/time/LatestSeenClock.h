#pragma once

#include "engine/time/Clock.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace engine {

// The game's clock: the device's clock, but never before the latest moment
// the game has seen, in this run or (through NoteSeen) in an earlier one.
// While the device's clock stands behind that moment, time goes on from it
// at the pace of the realtime clock; once the device's clock passes it, the
// device's clock is taken again. So a clock set back and forth measures no
// absence and passes no day twice. The local time keeps the device's offset
// from UTC.
class LatestSeenClock final : public IClock {
public:
    // The device's clock; the latest moment seen starts at its now.
    explicit LatestSeenClock(std::shared_ptr<const IClock> device);

    std::int64_t UtcNowTicks() const override;
    std::int64_t LocalNowTicks() const override;
    double RealtimeSinceStartup() const override { return device_->RealtimeSinceStartup(); }

    // Takes a moment seen in an earlier run (the last save's). A moment more
    // than kLongestLead ahead of the device's clock is no moment any clock
    // showed, and is refused with a warning.
    void NoteSeen(std::int64_t utcTicks) const override;

    static constexpr std::int64_t kLongestLead = 100 * 366 * TicksPerDay;

private:
    std::shared_ptr<const IClock> device_;
    mutable std::int64_t seenUtc_ = std::numeric_limits<std::int64_t>::min();
    mutable std::int64_t seenRealtime_ = 0;  // the realtime clock's ticks at seenUtc_
};

}  // namespace engine
