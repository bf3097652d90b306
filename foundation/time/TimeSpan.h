#pragma once

#include "engine/time/Ticks.h"

#include <chrono>
#include <cstdint>
#include <ratio>

namespace game {

// A length of time in ticks of 100 ns: the time spent away, a pause, the
// length of a countdown given as a duration.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, engine::TicksPerSecond>>;

// The whole length of a span in seconds.
inline double TotalSeconds(TimeSpan span) { return engine::TicksToSeconds(span.count()); }

// The span nearest to a number of seconds.
inline TimeSpan SpanFromSeconds(double seconds) { return TimeSpan(engine::SecondsToTicks(seconds)); }

}  // namespace game
