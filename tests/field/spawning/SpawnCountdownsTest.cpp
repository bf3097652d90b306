/*
 * Tests the set of room countdowns alone, without a game session, on a manual clock. Countdowns
 * are added by start level and number of levels, advanced by points, and shortened by a cut. The
 * callback given to Bind records the start level of each countdown that ends, which is how the
 * tests see a spawn fall due.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/time/Clock.h"
#include "field/spawning/SpawnCountdowns.h"

namespace game::testing {
namespace {

class SpawnCountdownsTest : public ::testing::Test {
protected:
    SpawnCountdownsTest() {
        countdowns.Bind(clock, [this](SpawnTimer& timer) { finished.push_back(timer.startLevel); });
    }

    // Declared before the countdowns that are bound to it, so it is destroyed after them.
    engine::ManualClock clock;
    SpawnCountdowns countdowns;
    std::vector<int> finished;
};

// The second argument of Add is a number of levels, not the last level: (0, 6) holds 0 to 5 and
// (7, 5) holds 7 to 11. Level 6 lies in the gap and has no countdown.
TEST_F(SpawnCountdownsTest, ALevelIsAnsweredByTheCountdownOfTheRoomWhoseLevelsHoldIt) {
    countdowns.Add(0, 6);
    countdowns.Add(7, 5);
    struct Case {
        int level;
        std::optional<int> room;
    };
    for (const Case& c : {Case{-1, std::nullopt}, Case{0, 0}, Case{5, 0}, Case{6, std::nullopt}, Case{7, 7},
                          Case{11, 7}, Case{12, std::nullopt}}) {
        const SpawnTimer* timer = countdowns.TimerFor(c.level);
        ASSERT_EQ(timer != nullptr, c.room.has_value()) << "level " << c.level;
        if (timer != nullptr) {
            EXPECT_EQ(timer->startLevel, *c.room) << "level " << c.level;
        }
    }
}

TEST_F(SpawnCountdownsTest, OnlyTheCurrentRoomsCountdownIsShownAsItAdvances) {
    countdowns.Add(0, 6);
    countdowns.Add(7, 5);
    countdowns.SetCurrent(*countdowns.TimerFor(7));
    std::vector<int> shown;
    countdowns.Advance(1.0, [&shown](SpawnTimer& timer) { shown.push_back(timer.startLevel); });
    EXPECT_EQ(shown, std::vector<int>{7});
    EXPECT_EQ(countdowns.CurrentStartLevel(), 7);
    // Level 8 lies within the room that starts at 7, so it leads to the same countdown object.
    EXPECT_EQ(countdowns.Current(), countdowns.TimerFor(8));
}

TEST_F(SpawnCountdownsTest, ACutKeepsThePointsCoveredAndSpawnsAtOnceWhenTheyReachTheNewLength) {
    // Each row: points covered of the first ten-point countdown, the new
    // length, whether the cut ends the countdown, the seconds left after it.
    struct Case {
        double covered;
        float target;
        bool finishes;
        float left;
    };
    for (const Case& c : {Case{4.0, 8.0f, false, 4.0f}, Case{4.0, 3.0f, true, 0.0f}, Case{0.0, 6.0f, false, 6.0f}}) {
        // Each row cuts its own new set, so an earlier cut or ending cannot affect it.
        SpawnCountdowns cut;
        std::vector<int> ended;
        cut.Bind(clock, [&ended](SpawnTimer& timer) { ended.push_back(timer.startLevel); });
        cut.Add(0, 6);
        cut.Advance(c.covered, [](SpawnTimer&) {});
        // Proves that the advance alone ended nothing, so an ending recorded below comes from the
        // cut.
        ASSERT_TRUE(ended.empty());
        cut.Cut(c.target);
        const SpawnTimer& timer = *cut.Timers().front();
        EXPECT_EQ(ended.size(), c.finishes ? 1u : 0u) << "covered " << c.covered << ", length " << c.target;
        // With 4 points covered, a length of 8 leaves 4, while a length of 3 is already passed and
        // ends the countdown. After an ending the remaining time is not compared.
        if (!c.finishes) {
            EXPECT_FLOAT_EQ(timer.timer.TargetFloatSeconds(), c.target);
            EXPECT_FLOAT_EQ(timer.timer.FloatSeconds(), c.left);
        }
    }
}

TEST_F(SpawnCountdownsTest, ACutLeavesACountdownThatOwesASpawnAsItIs) {
    countdowns.Add(0, 6);
    SpawnTimer& timer = *countdowns.Timers().front();
    countdowns.Advance(2.0, [](SpawnTimer&) {});
    // Without this flag a cut to 3 would leave 1 point after the 2 covered. With it the length
    // stays at ten points and 8 are left.
    timer.needSpawn = true;
    countdowns.Cut(3.0f);
    EXPECT_TRUE(finished.empty());
    EXPECT_FLOAT_EQ(timer.timer.TargetFloatSeconds(), SpawnCountdowns::kFirstCountdownPoints);
    EXPECT_FLOAT_EQ(timer.timer.FloatSeconds(), 8.0f);
}

}  // namespace
}  // namespace game::testing
