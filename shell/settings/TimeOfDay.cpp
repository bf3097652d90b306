/*
 * Sums the parts into ticks since midnight, without wrapping at 24 hours.
 */
#include "shell/settings/TimeOfDay.h"

#include "engine/time/Ticks.h"

namespace game {

std::int64_t TimeOfDay::AsTimesSpan() const {
    return hours * engine::TicksPerHour + minutes * engine::TicksPerMinute + seconds * engine::TicksPerSecond;
}

}  // namespace game
