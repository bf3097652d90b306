/*
 * Checks the conversions between a tick count, a civil date with its time, and ISO text. Ticks
 * count from the first moment of year 1, ten million to the second, and the tests lean on
 * TicksFromCivil to build the moments they expect from the other functions. That function is
 * therefore pinned first, by compile-time asserts and by literal tick counts, before day
 * arithmetic, parsing and formatting are measured against it. Input that names no moment must come
 * back as an empty optional, which the tests compare directly with std::nullopt.
 */
#include "engine/time/Calendar.h"

#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <limits>

#include <optional>
#include <string>

namespace engine {
namespace {

// The asserts also require the conversion to work in constant expressions. A refused date would be
// an empty optional, which equals no tick count, so the build would stop.
static_assert(TicksFromCivil({1970, 1, 1}) == UnixEpochTicks);
static_assert(TicksFromCivil({2025, 1, 1}) == ManualClock::DefaultUtcTicks);
static_assert(TicksFromCivil({9999, 12, 31, 23, 59, 59, 9'999'999}) == MaxTicks);

struct KnownMoment {
    CivilTime civil;
    std::int64_t ticks;
    Weekday weekday;
};

TEST(Calendar, ConvertsKnownMomentsBothWays) {
    // Each row is read in both directions and for its weekday. The fourth one is 1'798'235'561
    // whole seconds after the Unix epoch plus a fraction of 1'234'560 ticks, or 0.123456 s.
    const KnownMoment moments[] = {
        {{1, 1, 1}, 0, Weekday::Monday},
        {{1970, 1, 1}, UnixEpochTicks, Weekday::Thursday},
        // 2000 is a leap year although it is a century.
        {{2000, 2, 29, 12}, 630'873'792'000'000'000 + 12 * TicksPerHour, Weekday::Tuesday},
        {{2026, 12, 25, 21, 52, 41, 1'234'560},
         UnixEpochTicks + 1'798'235'561 * TicksPerSecond + 1'234'560, Weekday::Friday},
        {{9999, 12, 31, 23, 59, 59, 9'999'999}, MaxTicks, Weekday::Friday},
    };
    for (const KnownMoment& m : moments) {
        SCOPED_TRACE(m.ticks);
        EXPECT_EQ(TicksFromCivil(m.civil), m.ticks);
        EXPECT_EQ(CivilFromTicks(m.ticks), m.civil);
        EXPECT_EQ(DayOfWeek(m.ticks), m.weekday);
    }
}

// Each row breaks one field just past its limit, so a missing check shows up as a value instead of
// nullopt. A fraction of TicksPerSecond would be a whole second and must not carry over.
TEST(Calendar, RefusesDatesAndTimesOutOfRange) {
    const CivilTime invalid[] = {
        {1900, 2, 29},  // a century that is no leap year
        {2023, 2, 29},  {2024, 4, 31},         {2024, 13, 1},
        {2024, 0, 1},   {2024, 1, 0},          {0, 12, 31},
        {10000, 1, 1},  {2024, 1, 1, 24},      {2024, 1, 1, 0, 60},
        {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, 0, 0, 0, TicksPerSecond}, {2024, 1, 1, 0, 0, 0, -1},
    };
    for (const CivilTime& t : invalid) {
        // The label holds the date alone, so the rows that fail on their time share the label
        // 2024-1-1.
        SCOPED_TRACE(std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day));
        EXPECT_EQ(TicksFromCivil(t), std::nullopt);
    }
    // A real leap day must still pass, or a function that refused everything would satisfy the
    // loop.
    EXPECT_TRUE(TicksFromCivil({2024, 2, 29}).has_value());
}

TEST(Calendar, StartOfDayAndAddingDaysCrossMonthsAndLeapDays) {
    const std::int64_t afternoon = *TicksFromCivil({2024, 2, 28, 15, 30, 0, 5});
    EXPECT_EQ(StartOfDay(afternoon), *TicksFromCivil({2024, 2, 28}));
    EXPECT_EQ(AddDays(afternoon, 1), *TicksFromCivil({2024, 2, 29, 15, 30, 0, 5}));
    EXPECT_EQ(AddDays(afternoon, 2), *TicksFromCivil({2024, 3, 1, 15, 30, 0, 5}));
    // Going back 28 days from 28 February reaches 31 January, and 31 more reach 31 December of the
    // year before. The time of day stays as it was.
    EXPECT_EQ(AddDays(afternoon, -59), *TicksFromCivil({2023, 12, 31, 15, 30, 0, 5}));
    EXPECT_EQ(StartOfDay(*TicksFromCivil({2024, 3, 1})), *TicksFromCivil({2024, 3, 1}));
    // One tick before midnight still belongs to 29 February, while midnight itself, checked above,
    // starts its own day.
    EXPECT_EQ(StartOfDay(*TicksFromCivil({2024, 3, 1}) - 1), *TicksFromCivil({2024, 2, 29}));
}

TEST(Calendar, ParsesIsoUtcTextInItsForms) {
    const std::int64_t christmas = *TicksFromCivil({2026, 12, 25, 21, 52, 41});
    struct Case {
        const char* text;
        std::optional<std::int64_t> ticks;
    };
    // An offset is taken away to reach UTC: 23:52:41+02:00 and 16:22:41-0530 both mean 21:52:41.
    // Text without a zone counts as UTC. Nine fraction digits are cut to seven, not rounded:
    // .123456789 gives 1'234'567 ticks.
    const Case cases[] = {
        {"2026-12-25T21:52:41.123456+00:00", christmas + 1'234'560},
        {"2026-12-25T21:52:41.123456Z", christmas + 1'234'560},
        {"2026-12-25T21:52:41Z", christmas},
        {"2026-12-25T21:52:41", christmas},
        {"2026-12-25 21:52:41z", christmas},
        {"2026-12-25T23:52:41+02:00", christmas},
        {"2026-12-25T16:22:41-0530", christmas},
        {"2026-12-25T21:52:41.123456789Z", christmas + 1'234'567},
        {"  2026-12-25T21:52:41Z\n", christmas},
        {"", std::nullopt},
        {"garbage", std::nullopt},
        {"2026-12-25", std::nullopt},
        {"2026-12-25T21:52", std::nullopt},
        {"2026-13-25T21:52:41Z", std::nullopt},
        {"2026-02-29T21:52:41Z", std::nullopt},
        {"2026-12-25T21:52:41.Z", std::nullopt},
        {"2026-12-25T21:52:41+0", std::nullopt},
        {"2026-12-25T21:52:41+24:00", std::nullopt},
        {"2026-12-25T21:52:41Zjunk", std::nullopt},
        {"2026-12-25T21:52:4a", std::nullopt},
        {"0001-01-01T00:00:00+01:00", std::nullopt},  // before the first moment
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseIsoUtc(c.text), c.ticks);
    }
}

TEST(Calendar, FormatsUtcTextThatParsesBackExactly) {
    const std::int64_t christmas = *TicksFromCivil({2026, 12, 25, 21, 52, 41});
    EXPECT_EQ(FormatIsoUtc(christmas + 1'234'560), "2026-12-25T21:52:41.123456Z");
    EXPECT_EQ(FormatIsoUtc(christmas, IsoZoneStyle::Offset), "2026-12-25T21:52:41+00:00");
    EXPECT_EQ(FormatIsoUtc(0), "0001-01-01T00:00:00Z");
    // Ticks below zero are written as the first moment, since the text has no form for an earlier
    // one.
    EXPECT_EQ(FormatIsoUtc(-5), "0001-01-01T00:00:00Z");
    // A single tick needs all seven fraction digits to survive the round trip. Zero is spelled as
    // std::int64_t because the braced list must have one element type.
    for (std::int64_t ticks : {std::int64_t{0}, christmas + 1, christmas + 9'999'999, MaxTicks}) {
        for (IsoZoneStyle style : {IsoZoneStyle::Z, IsoZoneStyle::Offset}) {
            EXPECT_EQ(ParseIsoUtc(FormatIsoUtc(ticks, style)), ticks) << FormatIsoUtc(ticks, style);
        }
    }
}

// The ends of the tick range, as a hostile save may hold them, give a date
// with its day and time in range: no step of the conversion overflows.
TEST(Calendar, TheEndsOfTheTickRangeGiveADate) {
    // The minimum lies before year 1 and the maximum far beyond MaxTicks, so no exact date is
    // expected here, just fields within their bounds.
    for (const std::int64_t ticks : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        SCOPED_TRACE(ticks);
        const CivilTime civil = CivilFromTicks(ticks);
        EXPECT_GE(civil.day, 1);
        EXPECT_LE(civil.day, 31);
        EXPECT_GE(civil.hour, 0);
        EXPECT_LE(civil.hour, 23);
    }
}

}  // namespace
}  // namespace engine

