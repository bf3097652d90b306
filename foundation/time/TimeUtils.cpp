/*
 * Turns lengths of time into clock texts. Input in seconds becomes ticks, clamped so that it
 * cannot overflow, the signed tick count picks the pattern where a function has more than one, and
 * Write formats the result.
 */
#include "foundation/time/TimeUtils.h"

#include "engine/text/Duration.h"
#include "engine/time/Ticks.h"

#include <algorithm>
#include <limits>

namespace game::TimeUtils {

namespace {

constexpr const char* kHours = "hh\\:mm\\:ss";
constexpr const char* kMinutes = "mm\\:ss";
constexpr const char* kSeconds = "ss";

// Whole seconds as ticks, held within the range a tick count can express.
std::int64_t SecondsAsTicks(std::int64_t seconds) {
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / TicksInSecond;
    // The clamp has to come before the multiplication: the limit is 922337203685 seconds, and one
    // more would overflow 64 bits.
    return std::clamp(seconds, -limit, limit) * TicksInSecond;
}

std::string Write(std::int64_t ticks, const char* format) {
    // The smallest tick count has no positive counterpart to print.
    return engine::text::FormatDuration(std::max(ticks, -std::numeric_limits<std::int64_t>::max()), format);
}

}  // namespace

std::string SecondsToMS(std::int64_t seconds) {
    const std::int64_t ticks = SecondsAsTicks(seconds);
    // Hours are not shown in this form, so 3661 seconds give "01:01".
    return Write(ticks, ticks >= engine::TicksPerMinute ? kMinutes : kSeconds);
}

std::string SecondsToHMS(std::int64_t seconds) { return SecondsToHMS(TimeSpan(SecondsAsTicks(seconds))); }

std::string SecondsToHMS(TimeSpan duration) {
    const std::int64_t ticks = duration.count();
    // Tested from the longest form down: 3600 seconds give "01:00:00", 3599 give "59:59", and a
    // negative length fails both tests and gets "ss".
    if (ticks >= engine::TicksPerHour) return Write(ticks, kHours);
    if (ticks >= engine::TicksPerMinute) return Write(ticks, kMinutes);
    return Write(ticks, kSeconds);
}

std::string SecondsToHMSFormat(std::int32_t seconds) { return Write(SecondsAsTicks(seconds), kHours); }

std::string SecondsToHMSFormat(TimeSpan duration) {
    const std::int64_t ticks = duration.count();
    return Write(ticks, ticks >= engine::TicksPerHour ? kHours : kMinutes);
}

std::string TicksToHMS(std::int64_t ticks) { return Write(ticks, kHours); }

}  // namespace game::TimeUtils
