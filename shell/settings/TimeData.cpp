/*
 * Converts between a tick count and its day, hour, minute and second parts.
 */
#include "shell/settings/TimeData.h"

#include "engine/time/Ticks.h"

namespace game {

// Days take the whole quotient while the smaller parts wrap: 93784 seconds become 1 day, 2 hours,
// 3 minutes and 4 seconds.
TimeData::TimeData(std::int64_t spanTicks)
    : days(static_cast<std::int32_t>(spanTicks / engine::TicksPerDay)),
      hours(static_cast<std::int32_t>(spanTicks / engine::TicksPerHour % 24)),
      minutes(static_cast<std::int32_t>(spanTicks / engine::TicksPerMinute % 60)),
      seconds(static_cast<std::int32_t>(spanTicks / engine::TicksPerSecond % 60)) {}

std::int64_t TimeData::Value() const {
    // Parts need not be in range; 90 minutes count as an hour and a half.
    return days * engine::TicksPerDay + hours * engine::TicksPerHour + minutes * engine::TicksPerMinute +
           seconds * engine::TicksPerSecond;
}

}  // namespace game
