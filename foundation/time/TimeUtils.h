#pragma once

#include "foundation/time/TimeSpan.h"

#include <cstdint>
#include <string>

// The duration texts of the UI. "hh" is the hour within a day, "mm" the
// minute, "ss" the second, each two digits; days are never shown and the
// sign is dropped, while the choice of form looks at the signed length.
namespace game::TimeUtils {

inline constexpr std::int64_t TicksInSecond = 10'000'000;

// "ss" under one minute, else "mm:ss".
std::string SecondsToMS(std::int64_t seconds);
// The duration form below for that many whole seconds.
std::string SecondsToHMS(std::int64_t seconds);
// "hh:mm:ss" from one hour up, else "mm:ss" from one minute up, else "ss".
std::string SecondsToHMS(TimeSpan duration);
// Always "hh:mm:ss".
std::string SecondsToHMSFormat(std::int32_t seconds);
// "hh:mm:ss" from one hour up, else "mm:ss".
std::string SecondsToHMSFormat(TimeSpan duration);
// Always "hh:mm:ss".
std::string TicksToHMS(std::int64_t ticks);

}  // namespace game::TimeUtils
