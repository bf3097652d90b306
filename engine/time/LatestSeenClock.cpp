#include "engine/time/LatestSeenClock.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace engine {

LatestSeenClock::LatestSeenClock(std::shared_ptr<const IClock> device) : device_(std::move(device)) {}

std::int64_t LatestSeenClock::UtcNowTicks() const {
    const std::int64_t now = device_->UtcNowTicks();
    const double realtime = device_->RealtimeSinceStartup();
    if (seenUtc_ != std::numeric_limits<std::int64_t>::min()) {
        const double passed = std::max(0.0, realtime - seenRealtime_);
        const std::int64_t carried = seenUtc_ + static_cast<std::int64_t>(passed * static_cast<double>(TicksPerSecond));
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
    if (utcTicks - device_->UtcNowTicks() > kLongestLead) {
        log::Warning("The latest moment seen " + std::to_string(utcTicks) +
                     " lies more than a century ahead of the clock; it is not taken");
        return;
    }
    seenUtc_ = utcTicks;
    seenRealtime_ = device_->RealtimeSinceStartup();
}

}  // namespace engine
