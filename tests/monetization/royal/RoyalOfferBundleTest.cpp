#include "monetization/royal/RoyalOfferBundle.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace game {
namespace {

using namespace royal_bundle;

struct GoddessCase {
    int current;
    int level;
    int gods;
    int expected;
};

TEST(RoyalOfferBundleTest, TheBundleIsForTheAltarsGoddessUntilLevelSeventyThenTheNext) {
    const GoddessCase cases[] = {
        {0, 69, 5, 0},   // below the shift: hers
        {0, 70, 5, 1},   // at the shift: the next one
        {3, 99, 5, 4},
        {4, 70, 5, 4},   // the last goddess keeps it
        {4, 10, 5, 4},
        {5, 10, 5, -1},  // an altar index outside the list: none
        {-1, 10, 5, -1},
    };
    for (const GoddessCase& c : cases) {
        EXPECT_EQ(GoddessIndex(c.current, c.level, c.gods), c.expected)
            << "goddess " << c.current << " at level " << c.level;
    }
}

struct DollCase {
    std::optional<int> highest;
    int last;
    std::vector<int> expected;
};

TEST(RoyalOfferBundleTest, TheDollsAreTheFiveAboveTheHighestNonePastTheChainsEnd) {
    const DollCase cases[] = {
        {10, 40, {11, 12, 13, 14, 15}},
        {0, 40, {1, 2, 3, 4, 5}},
        {37, 40, {38, 39, 40, 40, 40}},  // the chain ends at 40
        {40, 40, {40, 40, 40, 40, 40}},  // the highest at the end
        {std::nullopt, 40, {}},          // an empty room: no bundle
    };
    for (const DollCase& c : cases) {
        EXPECT_EQ(DollLevels(c.highest, c.last), c.expected) << "highest " << c.highest.value_or(-1);
    }
}

struct GrantCase {
    int savedFirst;
    int roomFirst;
    int roomLast;
    std::vector<int> expected;
};

TEST(RoyalOfferBundleTest, TheGrantedDollsFollowTheSavedFirstLevelWithinTheRoomAtTheGrant) {
    const GrantCase cases[] = {
        {11, 0, 40, {11, 12, 13, 14, 15}},
        {38, 0, 40, {38, 39, 40, 40, 40}},   // what the popup showed, capped
        {3, 10, 40, {10, 10, 10, 10, 10}},   // the player went on to a later room: its first level
        {60, 0, 40, {40, 40, 40, 40, 40}},   // a saved level past the chain
        {5, 10, 9, {}},                      // a room with no levels
    };
    for (const GrantCase& c : cases) {
        EXPECT_EQ(GrantedDollLevels(c.savedFirst, c.roomFirst, c.roomLast), c.expected) << "first " << c.savedFirst;
    }
}

TEST(RoyalOfferBundleTest, TheGoddessIsRaisedToNinetyNineNeverPastTheTopNorDown) {
    EXPECT_EQ(RaisedGoddessLevel(1, 100), 99);
    EXPECT_EQ(RaisedGoddessLevel(1, 60), 60) << "a table that ends below 99";
    EXPECT_EQ(RaisedGoddessLevel(120, 150), 120) << "never lowered";
    EXPECT_EQ(RaisedGoddessLevel(1, 0), 99) << "no table: the bundle's level";
}

TEST(RoyalOfferBundleTest, TheWaitIsSixtyHoursInWholeSeconds) {
    constexpr long long kTicksPerSecond = 10'000'000;
    const long long done = 5'000 * kTicksPerSecond;
    EXPECT_LT(SecondsBetween(done, done + (kTimeWithoutPurchaseSec - 60) * kTicksPerSecond), kTimeWithoutPurchaseSec)
        << "59 h 59 min";
    EXPECT_EQ(SecondsBetween(done, done + kTimeWithoutPurchaseSec * kTicksPerSecond), kTimeWithoutPurchaseSec);
    EXPECT_EQ(SecondsBetween(done, done + kTicksPerSecond - 1), 0) << "truncated";
}

}  // namespace
}  // namespace game
