#pragma once

#include "engine/json/Record.h"

#include <cstdint>

namespace game {

// A duration set in the settings assets as days, hours, minutes and seconds.
struct TimeData {
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;

    TimeData() = default;
    TimeData(std::int32_t days, std::int32_t hours, std::int32_t minutes, std::int32_t seconds)
        : days(days), hours(hours), minutes(minutes), seconds(seconds) {}
    // Takes the day, hour, minute and second components of a span in ticks
    // (fractions of a second are dropped; a negative span gives negative parts).
    explicit TimeData(std::int64_t spanTicks);

    // The span these parts make, in ticks.
    std::int64_t Value() const;

    friend bool operator==(const TimeData&, const TimeData&) = default;
};

POPPET_RECORD(TimeData, days, hours, minutes, seconds)

}  // namespace game
