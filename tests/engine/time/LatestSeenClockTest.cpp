#include "engine/time/LatestSeenClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// While the device's clock stands behind the latest moment seen, the game's
// clock goes on from that moment by whole ticks of the realtime clock.
TEST(LatestSeenClock, CarriesWholeTicksOfRealtimeWhileTheDeviceClockIsBehind) {
    struct Case {
        double seenAt;
        double readAt;
        std::int64_t carried;
    };
    const Case cases[] = {
        {1.0, 1.2, 2'000'000},      // 0.2 s, which a double makes 1999999.9999999995 ticks
        {7.7, 7.8, 1'000'000},
        {2.0, 2.3, 3'000'000},
        {0.0, 4.35, 43'500'000},
        {5.0, 5.0, 0},
    };
    for (const Case& c : cases) {
        auto device = std::make_shared<ManualClock>(ManualClock::DefaultUtcTicks, 0, c.seenAt);
        LatestSeenClock clock(device);
        const std::int64_t seen = clock.UtcNowTicks();
        device->SetUtcNowTicks(seen - TicksPerDay);  // the device's clock set back a day
        device->SetRealtimeSinceStartup(c.readAt);
        EXPECT_EQ(clock.UtcNowTicks(), seen + c.carried) << c.seenAt << " -> " << c.readAt;
    }
}

TEST(LatestSeenClock, TakesTheDeviceClockAgainOnceItPassesTheMomentSeen) {
    auto device = std::make_shared<ManualClock>(ManualClock::DefaultUtcTicks, 0, 3.0);
    LatestSeenClock clock(device);
    clock.NoteSeen(ManualClock::DefaultUtcTicks + TicksPerHour);
    EXPECT_EQ(clock.UtcNowTicks(), ManualClock::DefaultUtcTicks + TicksPerHour);
    device->SetUtcNowTicks(ManualClock::DefaultUtcTicks + 2 * TicksPerHour);  // set forward, realtime stands
    EXPECT_EQ(clock.UtcNowTicks(), ManualClock::DefaultUtcTicks + 2 * TicksPerHour);
    clock.NoteSeen(ManualClock::DefaultUtcTicks + LatestSeenClock::kLongestLead + 3 * TicksPerHour);
    EXPECT_EQ(clock.UtcNowTicks(), ManualClock::DefaultUtcTicks + 2 * TicksPerHour);
}

}  // namespace
}  // namespace engine
