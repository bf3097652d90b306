/*
 * Checks the clock that tests set by hand and the one that reads the host. ManualClock keeps UTC
 * ticks, a local offset and realtime seconds: moving forward changes UTC and realtime together,
 * while moving back or setting the wall clock leaves realtime where it was. SystemClock has no
 * fixed answers, so its readings are held between bounds taken around the call.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace engine {
namespace {

TEST(ManualClock, AdvanceMovesWallClocksAndRealtimeTogether) {
    // The arguments are the UTC ticks, the local offset in ticks and the realtime in seconds.
    ManualClock clock(ManualClock::DefaultUtcTicks, 2 * TicksPerHour, 10.0);
    clock.Advance(1.5);
    EXPECT_EQ(clock.UtcNowTicks(), ManualClock::DefaultUtcTicks + 15'000'000);
    EXPECT_EQ(clock.LocalNowTicks(), clock.UtcNowTicks() + 2 * TicksPerHour);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 11.5);

    clock.AdvanceTicks(TicksPerDay + 1);
    EXPECT_EQ(clock.UtcNowTicks(), ManualClock::DefaultUtcTicks + 15'000'000 + TicksPerDay + 1);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 11.5 + 86'400.0000001);
}

TEST(ManualClock, TurningTheWallClockBackLeavesRealtimeAlone) {
    ManualClock clock;
    clock.SetRealtimeSinceStartup(3.0);
    // Negative steps reach the wall clock alone: 60 s and 1 s back make 61 s, with realtime still
    // at 3.0.
    clock.Advance(-60.0);
    clock.AdvanceTicks(-TicksPerSecond);
    EXPECT_EQ(clock.UtcNowTicks(), ManualClock::DefaultUtcTicks - 61 * TicksPerSecond);
    clock.SetUtcNowTicks(5);
    EXPECT_EQ(clock.UtcNowTicks(), 5);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 3.0);

    clock.SetLocalOffsetTicks(-TicksPerHour);
    EXPECT_EQ(clock.LocalNowTicks(), 5 - TicksPerHour);
}

TEST(SystemClock, ReadsTheHostClocks) {
    SystemClock clock;
    const std::time_t before = std::time(nullptr);
    const std::int64_t utc = clock.UtcNowTicks();
    const std::time_t after = std::time(nullptr);
    // time() reads the coarse clock, which may still show the last second
    // for a few milliseconds after the precise clock has passed it.
    EXPECT_GE(utc, UnixEpochTicks + static_cast<std::int64_t>(before) * TicksPerSecond);
    // The whole second in `after` may lack almost a second of fraction and also lag behind, so one
    // second of room would not be enough.
    EXPECT_LT(utc, UnixEpochTicks + (static_cast<std::int64_t>(after) + 2) * TicksPerSecond);

    // The local offset is a whole number of minutes and less than a day.
    const std::int64_t offset = clock.LocalNowTicks() - clock.UtcNowTicks();
    // The two clock reads happen at slightly different moments, so the difference can miss a whole
    // minute by a few ticks either way. Division truncates toward zero, so half a minute is added
    // with the sign of the offset to round to the nearest one.
    const std::int64_t roundedToMinutes = (offset + (offset >= 0 ? 30 : -30) * TicksPerSecond) / TicksPerMinute;
    EXPECT_LT(std::abs(offset - roundedToMinutes * TicksPerMinute), TicksPerSecond);
    EXPECT_LT(std::abs(offset), TicksPerDay);

    const double first = clock.RealtimeSinceStartup();
    const double second = clock.RealtimeSinceStartup();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second, first);
}

}  // namespace
}  // namespace engine
