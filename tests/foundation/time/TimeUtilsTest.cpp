/*
 * Checks the clock texts of TimeUtils with a table whose rows each hold a call and the text it
 * must return.
 */
#include "foundation/time/TimeUtils.h"

#include "engine/time/Ticks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace game {
namespace {

struct DurationText {
    const char* form;
    // Kept as a function so that calls taking seconds, a TimeSpan or ticks fit one table, and so
    // that each runs under its own trace.
    std::function<std::string()> write;
    const char* text;
};

TEST(TimeUtils, WritesDurationsInTheirClockForms) {
    constexpr std::int64_t minute = engine::TicksPerMinute;
    // MS and HMS drop leading parts that are not positive and print no sign, so -61 leaves just
    // "01". The 9 extra ticks are less than a second and vanish. The huge input is limited to the
    // longest TimeSpan, which ends in 02:48:05, hence "48:05".
    const DurationText cases[] = {
        {"MS 59", [] { return TimeUtils::SecondsToMS(59); }, "59"},
        {"MS 60", [] { return TimeUtils::SecondsToMS(60); }, "01:00"},
        {"MS 3725", [] { return TimeUtils::SecondsToMS(3725); }, "02:05"},  // the hour is not shown
        {"MS -61", [] { return TimeUtils::SecondsToMS(-61); }, "01"},
        {"HMS 3725", [] { return TimeUtils::SecondsToHMS(3725); }, "01:02:05"},
        {"HMS 90000", [] { return TimeUtils::SecondsToHMS(90000); }, "01:00:00"},  // the day is not shown
        {"HMS -61", [] { return TimeUtils::SecondsToHMS(-61); }, "01"},
        {"HMS 61", [] { return TimeUtils::SecondsToHMS(61); }, "01:01"},
        {"HMS 0", [] { return TimeUtils::SecondsToHMS(0); }, "00"},
        {"HMS span", [] { return TimeUtils::SecondsToHMS(TimeSpan(90 * minute)); }, "01:30:00"},
        {"HMSFormat 5", [] { return TimeUtils::SecondsToHMSFormat(5); }, "00:00:05"},
        {"HMSFormat 30 min", [] { return TimeUtils::SecondsToHMSFormat(TimeSpan(30 * minute)); }, "30:00"},
        {"HMSFormat 61 min", [] { return TimeUtils::SecondsToHMSFormat(TimeSpan(61 * minute)); }, "01:01:00"},
        {"TicksToHMS", [] { return TimeUtils::TicksToHMS(3725 * TimeUtils::TicksInSecond + 9); }, "01:02:05"},
        {"MS huge", [] { return TimeUtils::SecondsToMS(std::numeric_limits<std::int64_t>::max()); }, "48:05"},
    };
    for (const DurationText& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(c.write(), c.text);
    }
}

}  // namespace
}  // namespace game
