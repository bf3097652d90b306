#pragma once

#include "engine/json/Record.h"

#include <cstdint>

namespace game {

// A time of day set in the settings assets as hours, minutes and seconds.
struct TimeOfDay {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;

    // The span from midnight to this time, in ticks.
    std::int64_t AsTimesSpan() const;

    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

POPPET_RECORD(TimeOfDay, hours, minutes, seconds)

}  // namespace game
