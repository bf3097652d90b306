#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Moments and durations are counted in ticks of 100 ns since midnight at the
// start of 1 January of the year 1 (proleptic Gregorian calendar). Tick
// values stay 64-bit integers; only durations meant for display or for
// seconds-based countdowns are turned into doubles.
inline constexpr std::int64_t TicksPerMillisecond = 10'000;
inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

// 1970-01-01T00:00:00Z in ticks.
inline constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
// The last tick of 9999-12-31, the latest moment the calendar writes.
inline constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

// The number of ticks nearest to a duration in seconds.
inline std::int64_t SecondsToTicks(double seconds) {
    return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond)));
}

// A tick duration in seconds, for countdowns and display.
constexpr double TicksToSeconds(std::int64_t ticks) {
    return static_cast<double>(ticks / TicksPerSecond) +
           static_cast<double>(ticks % TicksPerSecond) / static_cast<double>(TicksPerSecond);
}

}  // namespace engine
