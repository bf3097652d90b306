#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine::text {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

// Writes a duration of ticks (100 ns) in the constant form
// [-][d.]hh:mm:ss[.fffffff]; the fraction appears only when it is not zero.
std::string FormatDuration(std::int64_t ticks);

// Writes a duration with a format string. Standard forms: "c" (as above,
// also "t" and "T"), "g" ([-][d:]h:mm:ss[.FFFFFFF]) and "G"
// ([-]d:hh:mm:ss.fffffff), both with the culture's decimal mark.
// Custom forms are built of "d" to "dddddddd" (whole days), "h"/"hh" (hours
// of the day), "m"/"mm", "s"/"ss", "f" to "fffffff" (tenths down to ticks)
// and "F" to "FFFFFFF" (the same without trailing zeros), with literals
// quoted ('...' or "...") or escaped ("hh\:mm\:ss"); "%h" writes one
// specifier alone. Custom forms print the components of the absolute value,
// with no sign. A malformed format (an unescaped literal among them) throws
// std::invalid_argument.
std::string FormatDuration(std::int64_t ticks, std::string_view format, const Culture& culture = Culture::Current());

}  // namespace engine::text
