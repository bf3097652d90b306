/*
 * Checks a Timestamp, a stored count of UTC ticks in which zero means empty, against a manual
 * clock that stands still.
 */
#include "foundation/time/Timestamp.h"

#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace game {
namespace {

TEST(Timestamp, EmptyStampStandsForThePresent) {
    engine::ManualClock clock;
    Timestamp stamp;
    EXPECT_EQ(stamp.GetValue(), 0);
    EXPECT_EQ(stamp.LastSession(clock), clock.UtcNowTicks());
    EXPECT_EQ(stamp.PlayerAbsenceTime(clock), TimeSpan(0));
    EXPECT_EQ(Timestamp::GetTicks(clock), clock.UtcNowTicks());
}

TEST(Timestamp, AbsenceRunsFromTheStampAndNeverBelowZero) {
    engine::ManualClock clock;
    constexpr std::int64_t hour = engine::TicksPerHour;
    // Offsets are added to the clock's present, so a negative one lies in the past and gives a
    // positive absence.
    const struct {
        std::int64_t stampFromNow;
        std::int64_t absence;
    } cases[] = {
        {-hour, hour},
        {-1, 1},
        {hour, 0},  // the device clock was set back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stampFromNow);
        Timestamp stamp;
        stamp.Init(clock.UtcNowTicks() + c.stampFromNow);
        // A stamp in the future is returned unchanged; only the absence is held at zero.
        EXPECT_EQ(stamp.LastSession(clock), clock.UtcNowTicks() + c.stampFromNow);
        EXPECT_EQ(stamp.PlayerAbsenceTime(clock), TimeSpan(c.absence));
    }
}

TEST(Timestamp, CorruptStampDoesNotOverflow) {
    engine::ManualClock clock;
    Timestamp stamp;
    stamp.Init(std::numeric_limits<std::int64_t>::min());
    // The present minus the smallest 64-bit value does not fit, so the result stops at the
    // largest. The largest stamp lies in the future and gives zero.
    EXPECT_EQ(stamp.PlayerAbsenceTime(clock), TimeSpan(std::numeric_limits<std::int64_t>::max()));
    stamp.Init(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(stamp.PlayerAbsenceTime(clock), TimeSpan(0));
}

}  // namespace
}  // namespace game
