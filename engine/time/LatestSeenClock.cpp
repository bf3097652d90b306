/*
 * Keeps game time from running backwards by holding an anchor: a UTC moment paired with the
 * realtime reading that belongs to it. UtcNowTicks carries the anchor forward by the realtime
 * passed since and compares it with the device's clock, moving the anchor only when the device is
 * level or ahead. NoteSeen can push the anchor forward, and local time is built on the same
 * result.
 */
#include "engine/time/LatestSeenClock.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// The realtime clock's seconds as whole ticks: the one place a double meets
// ticks, so that what is carried onto a moment is itself whole.
std::int64_t RealtimeTicks(double seconds) {
    // The negated test sends NaN to 0 as well.
    if (!(seconds > 0.0)) return 0;
    const double ticks = seconds * static_cast<double>(TicksPerSecond);
    if (ticks >= static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2)) {
        return std::numeric_limits<std::int64_t>::max() / 2;
    }
    return std::llround(ticks);
}

}  // namespace

LatestSeenClock::LatestSeenClock(std::shared_ptr<const IClock> device) : device_(std::move(device)) {}

std::int64_t LatestSeenClock::UtcNowTicks() const {
    const std::int64_t now = device_->UtcNowTicks();
    const std::int64_t realtime = RealtimeTicks(device_->RealtimeSinceStartup());
    if (seenUtc_ != std::numeric_limits<std::int64_t>::min()) {
        const std::int64_t passed = std::max<std::int64_t>(0, realtime - seenRealtime_);
        const std::int64_t carried =
            passed > std::numeric_limits<std::int64_t>::max() - seenUtc_ ? std::numeric_limits<std::int64_t>::max()
                                                                        : seenUtc_ + passed;
        // The anchor stays put while time is carried, so each reading is measured from the same
        // pair: seen 1000 at realtime 50, with the device at 400 and realtime 80, gives 1030.
        if (carried > now) return carried;
    }
    seenUtc_ = now;
    seenRealtime_ = realtime;
    return now;
}

std::int64_t LatestSeenClock::LocalNowTicks() const {
    const std::int64_t offset = device_->LocalNowTicks() - device_->UtcNowTicks();
    return UtcNowTicks() + offset;
}

void LatestSeenClock::NoteSeen(std::int64_t utcTicks) const {
    const std::int64_t now = UtcNowTicks();
    if (utcTicks <= now) return;
    // The lead is measured from the device's clock, not from the carried time, so repeated calls
    // cannot creep past the limit.
    if (utcTicks - device_->UtcNowTicks() > kLongestLead) {
        log::Warning("The latest moment seen " + std::to_string(utcTicks) +
                     " lies more than a century ahead of the clock; it is not taken");
        return;
    }
    seenUtc_ = utcTicks;
    seenRealtime_ = RealtimeTicks(device_->RealtimeSinceStartup());
}

}  // namespace engine
