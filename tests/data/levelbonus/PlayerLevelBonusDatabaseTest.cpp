/*
 * Builds a PlayerLevelBonusDatabase from default or overridden remote values and checks both its
 * full list and what it answers for single levels. The fixture lends the database callbacks into
 * its own income, unit levels and box boost level, so a test can change a field and ask the same
 * database again to see what is read at call time. Overrides that shape the list itself are set
 * before Build(), because the list is made there. Show() turns an answer into plain values that
 * can be compared and printed.
 */
#include "data/remote/RemoteValueErrors.h"
#include "data/levelbonus/PlayerLevelBonusDatabase.h"
#include "data/remote/RemoteConfigValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <ostream>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/remote/RemoteConfigService.h"
#include "engine/log/Log.h"

namespace game {
namespace {

using Key = RemoteConfigConst::Key;
using Type = EPlayerLevelBonusType;

// A bonus as the tests compare it: kind, amount now, whether an ad adds it.
struct Shown {
    Type type;
    double amount;
    bool isAdditional;
    // Amounts compare as exact doubles, so expected values should be ones a double holds exactly,
    // such as 300 or 750.
    bool operator==(const Shown&) const = default;
};

// Evaluates Amount() at the moment of the call, so the result is a snapshot that later income
// changes don't touch.
std::vector<Shown> Show(const std::vector<PlayerLevelBonusVo>& bonuses) {
    std::vector<Shown> shown;
    for (const PlayerLevelBonusVo& bonus : bonuses) {
        // Shown leaves the sprite out, so the rule that it carries the name of the bonus kind is
        // checked here for each bonus shown.
        EXPECT_EQ(bonus.spriteId, EnumUtils<Type>::NameOf(bonus.type));
        shown.push_back({bonus.type, bonus.Amount().ToDouble(), bonus.isAdditional});
    }
    return shown;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// A failure then reads like "Coin 750 (ad)" instead of raw bytes.
void PrintTo(const Shown& shown, std::ostream* os) {
    *os << EnumUtils<Type>::NameOf(shown.type) << " " << shown.amount << (shown.isAdditional ? " (ad)" : "");
}

class PlayerLevelBonusDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetRemoteValueErrors(); }
    void TearDown() override { ForgetRemoteValueErrors(); }

    // The callbacks capture the fixture and are run on later calls too, so the database must not
    // outlive the test that built it.
    PlayerLevelBonusDatabase Build() {
        return PlayerLevelBonusDatabase({[this] { return income; }, [this] { return unitLevels; },
                                         [this] { return boxBoostLevel; }, &values});
    }
    // std::any keeps the exact type put in, so the parameter is int64_t and a literal such as 0 is
    // converted before it is wrapped.
    void SetRemote(std::string_view key, std::int64_t value) {
        values.SetUseData(true);
        values.SetDefaultIntValueBypass(key, std::any(value));
    }
    // Counts over the whole built list, not over the answer for a level, so an extra bonus added
    // to an answer doesn't show here.
    static int Count(const PlayerLevelBonusDatabase& database, Type type, bool isAdditional) {
        return static_cast<int>(std::count_if(database.GetData().begin(), database.GetData().end(),
                                              [&](const PlayerLevelBonusVo& bonus) {
                                                  return bonus.type == type && bonus.isAdditional == isAdditional;
                                              }));
    }

    engine::LargeNumber income = 10;
    std::vector<int> unitLevels;
    int boxBoostLevel = 0;
    RemoteConfigValues values;
};

TEST_F(PlayerLevelBonusDatabaseTest, DefaultsGiveFourHundredBonusesAsListedPerLevel) {
    const PlayerLevelBonusDatabase database = Build();
    // With 80 levels this is five rows a level: gold, energy, the two ad bonuses, and one of
    // crystal, cell or spawn level (72 + 7 + 1 = 80).
    EXPECT_EQ(database.GetData().size(), 400u);
    EXPECT_EQ(Count(database, Type::Crystal, false), 72);
    EXPECT_EQ(Count(database, Type::GridCell, false), 7);
    EXPECT_EQ(Count(database, Type::MinUnitLevel, false), 1);

    // Gold: 30 s of an income of 10 per second, and 2.5 times that for the ad.
    EXPECT_EQ(Show(database.GetByLevel(3)),
              (std::vector<Shown>{{Type::Coin, 300, false}, {Type::Energy, 25, false}, {Type::GridCell, 1, false}}));
    EXPECT_EQ(Show(database.GetAdditionalByLevel(3)),
              (std::vector<Shown>{{Type::Coin, 750, true}, {Type::Crystal, 2, true}}));
    EXPECT_EQ(Show(database.GetByLevel(6)),
              (std::vector<Shown>{{Type::Coin, 300, false}, {Type::Crystal, 1, false}, {Type::Energy, 25, false}}));
    EXPECT_EQ(Show(database.GetByLevel(77)),
              (std::vector<Shown>{
                  {Type::Coin, 300, false}, {Type::Energy, 25, false}, {Type::MinUnitLevel, 1, false}}));
}

TEST_F(PlayerLevelBonusDatabaseTest, GoldFollowsTheIncomeOfTheMoment) {
    const PlayerLevelBonusDatabase database = Build();
    const std::vector<PlayerLevelBonusVo> shown = database.GetByLevel(10);
    income = 20;
    // The bonus was fetched at income 10 but computes its amount when asked: 30 s x 20 = 600, and
    // 600 x 2.5 = 1500 for the ad.
    EXPECT_DOUBLE_EQ(shown.front().Amount().ToDouble(), 600);
    EXPECT_DOUBLE_EQ(database.GetAdditionalByLevel(10).front().Amount().ToDouble(), 1500);
}

TEST_F(PlayerLevelBonusDatabaseTest, ZeroAmountsDropCrystalsButKeepEnergy) {
    const struct {
        std::string_view key;
        Type type;
        bool isAdditional;
        int expectedCount;
    } cases[] = {
        {Key::LvlRewardFreeCrystalsAmount, Type::Crystal, false, 0},
        {Key::LvlRewardRvCrystalsAmount, Type::Crystal, true, 0},
        {Key::LVL_REWARD_FREE_ENERGY, Type::Energy, false, 80},
    };
    for (const auto& c : cases) {
        ForgetRemoteValueErrors();
        // Overrides pile up over the cases, so the crystal amounts are still zero in the energy
        // case. Each check counts its own kind, which keeps them independent.
        SetRemote(c.key, 0);
        const PlayerLevelBonusDatabase database = Build();
        EXPECT_EQ(Count(database, c.type, c.isAdditional), c.expectedCount) << c.key;
    }
    // The energy override from the last case still holds, so the row is there with a zero amount.
    const std::vector<PlayerLevelBonusVo> level = Build().GetByLevel(1);
    const auto energy = std::find_if(level.begin(), level.end(), [](const auto& b) { return b.type == Type::Energy; });
    ASSERT_NE(energy, level.end());
    EXPECT_TRUE(energy->Amount().IsZero());
}

TEST_F(PlayerLevelBonusDatabaseTest, HighDollInTheRoomAddsOneSpawnLevelToEachAnswer) {
    boxBoostLevel = 2;
    const PlayerLevelBonusDatabase database = Build();
    auto dollLevels = [&database](int level) {
        const std::vector<PlayerLevelBonusVo> bonuses = database.GetByLevel(level);
        return std::count_if(bonuses.begin(), bonuses.end(),
                             [](const auto& b) { return b.type == Type::MinUnitLevel; });
    };

    // The threshold is 2 + 12 = 14: a best unit of level 13 misses it and one of level 14 meets
    // it.
    unitLevels = {3, 13};
    EXPECT_EQ(dollLevels(5), 0) << "below box boost 2 + threshold 12";
    unitLevels = {3, 14};
    EXPECT_EQ(dollLevels(5), 1);
    EXPECT_EQ(dollLevels(5), 1) << "asked again: added to the answer, never to the list";
    EXPECT_EQ(database.GetData().size(), 400u);
    EXPECT_EQ(dollLevels(77), 1) << "the level already has one";

    // Level 81 has no rows of its own, so the answer is the extra bonus alone; the ad answer gets
    // none.
    EXPECT_EQ(Show(database.GetByLevel(81)), (std::vector<Shown>{{Type::MinUnitLevel, 1, false}}));
    EXPECT_TRUE(database.GetAdditionalByLevel(81).empty());

    // The bar rises to 2 + 20 = 22, above the best unit's 14, and the database built earlier
    // already follows it.
    SetRemote(Key::LvlRewardFreeDollLevelThreshold, 20);
    EXPECT_EQ(dollLevels(5), 0) << "the threshold is read at every call";
}

TEST_F(PlayerLevelBonusDatabaseTest, ListTextThatDoesNotParseFallsBackToTheDefaultList) {
    values.SetUseData(true);
    for (const char* text : {"2,,5", "2;3", ""}) {
        values.Data().SetValue(Key::LvlRewardFreeCellList, std::string(text));
        // A new capture for each text, so the count of one error belongs to this build alone.
        engine::log::Capture capture;
        const PlayerLevelBonusDatabase database = Build();
        EXPECT_EQ(Count(database, Type::GridCell, false), 7) << '"' << text << '"';
        EXPECT_EQ(capture.Errors().size(), 1u) << '"' << text << '"';
    }
    // Blanks around the numbers are accepted: this reads as levels 4 and 90, replacing the seven
    // default cells.
    values.Data().SetValue(Key::LvlRewardFreeCellList, std::string(" 4 , 90"));
    const PlayerLevelBonusDatabase database = Build();
    EXPECT_EQ(Count(database, Type::GridCell, false), 2);
    EXPECT_EQ(database.GetByLevel(90).size(), 1u) << "a level beyond 80 keeps its row";
}

}  // namespace
}  // namespace game
