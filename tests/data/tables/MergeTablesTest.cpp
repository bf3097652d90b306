/*
 * Checks how the merge tables read their cells and what they compute from them: chain lookups,
 * grid sizes, gold prices and weighted picks. Most inputs come from fixtures or short CSV texts.
 * Outside influences are replaced so that results are exact: FixedRemote supplies the text behind
 * the price factor, and scripted random sources supply the draws, which are used up in the order
 * of the calls.
 */
#include <gtest/gtest.h>

#include "data/tables/merge/CellStoreDatabase.h"
#include "data/tables/merge/IncomeMultiplierDatabase.h"
#include "data/tables/merge/LevelDatabase.h"
#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/RoomNodeDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "data/tables/merge/WorldChainDatabase.h"
#include "data/tables/merge/WorldNodeDatabase.h"
#include "engine/log/Log.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/data/tables/Fixtures.h"

namespace game {
namespace {

using testing::LoadFixture;

TEST(MergeChainDatabase, NodesArePlainListsAndUnknownCategoriesAreGhost) {
    MergeChainDatabase chains;
    LoadFixture(chains, "MergeChains.csv");
    const MergeChainVo* odd = chains.GetChainById("Chain-B");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->category, EMergeCategory::Ghost);
    // Node lists keep blanks and empty pieces as they are, so Last matches "C " but not "C".
    EXPECT_EQ(odd->nodes, (std::vector<std::string>{" A", "B", "", "C "}));
    EXPECT_TRUE(odd->Last("C "));
    EXPECT_FALSE(odd->Last("C"));
    // Index 4 is one past the four nodes and gives empty text. Node 2 is empty as well, so an
    // empty result alone does not prove that the chain has ended.
    EXPECT_EQ(odd->Get(4), "");
    EXPECT_EQ(chains.GetChainByCategory(EMergeCategory::Ghost), odd);
    const MergeChainVo* dolls = chains.GetChainByCategory(EMergeCategory::Doll);
    ASSERT_NE(dolls, nullptr);
    EXPECT_EQ(dolls->Get(0), "Doll-01");
    EXPECT_EQ(dolls->endWith, std::vector<std::string>{"Chain-B"});
    EXPECT_TRUE(dolls->startFrom.empty());
    EXPECT_EQ(chains.GetChainById("chain-a"), nullptr);
}

TEST(WorldChainDatabase, TheLastRowIsTheTable) {
    WorldChainDatabase worlds;
    // Before the first import there is no row, so callers have to check Get for null.
    EXPECT_EQ(worlds.Get(), nullptr);
    LoadFixture(worlds, "WorldChain.csv");
    ASSERT_NE(worlds.Get(), nullptr);
    EXPECT_EQ(worlds.Get()->id, "Third");
    EXPECT_EQ(worlds.Get()->First(), "World-03");
    EXPECT_TRUE(worlds.Get()->IsLast("World-04"));
    EXPECT_FALSE(worlds.Get()->IsLast("World-03"));
}

TEST(CellStoreDatabase, GridSizeCoversTheCellsUpToALevel) {
    CellStoreDatabase cells;
    LoadFixture(cells, "GridSettings.csv");
    // Each side is the highest coordinate among the cells up to the level, plus one. Level 1
    // reaches x = 1 and gives two columns; level 2 adds the second row. A negative level still
    // gives one cell.
    const struct {
        int level;
        Vector2Int size;
    } cases[] = {{-1, {1, 1}}, {0, {1, 1}}, {1, {2, 1}}, {2, {2, 2}}, {3, {2, 2}}};
    for (const auto& c : cases) EXPECT_EQ(cells.GetGridSizeForLevel(c.level), c.size) << c.level;
    engine::log::Capture capture;
    // A level past the stored cells gets the full grid, but it costs a logged error.
    EXPECT_EQ(cells.GetGridSizeForLevel(9), (Vector2Int{2, 2}));
    EXPECT_EQ(capture.Errors().size(), 1u);
}

// Answers each key with the same text and remembers the key it was last asked for, so a test can
// set the value and also see which setting was read. The numeric getters return zero, so a factor
// read through them would miss the expected results.
class FixedRemote final : public IRemoteValues {
public:
    explicit FixedRemote(std::string value) : value_(std::move(value)) {}
    std::int64_t GetLongValue(std::string_view) const override { return 0; }
    double GetDoubleValue(std::string_view) const override { return 0.0; }
    std::string GetStringValue(std::string_view key) const override {
        lastKey = std::string(key);
        return value_;
    }
    // Mutable because the interface's getter is const and still has to record the key.
    mutable std::string lastKey;

private:
    std::string value_;
};

TEST(LevelDatabase, GoldPricesGrowByTheFactorAndRoundSmallPricesToEven) {
    LevelDatabase levels;
    LoadFixture(levels, "Levels.csv");
    ASSERT_NE(levels.GetLevel(1), nullptr);
    EXPECT_EQ(levels.GetLevel(5), nullptr);
    EXPECT_EQ(levels.GetLevel(2)->crystalIncomeRange, IntRange(2, 4));
    // The factor is applied step + 1 times, then the multiplier once: a start price of 3 at step 2
    // gives 3 x 1.5 x 1.5 x 1.5 = 10.125. Below 1000 the result is rounded to a whole number, with
    // halves going to the even neighbour.
    const struct {
        int level;
        int step;
        double multiplier;
        engine::LargeNumber price;
    } cases[] = {
        {1, 0, 1.0, 150},                        // 100 x 1.5
        {1, 1, 1.0, 225},                        // 100 x 1.5 x 1.5
        {1, -1, 2.0, 200},                       // no factor for a negative step
        {2, 0, 1.0, 4},                          // 4.5 rounds to the even 4
        {2, 2, 1.0, 10},                         // 10.125 rounds to 10
        {3, 0, 2.0 / 3.0, 1000},                 // 999.6 becomes 1000
        {4, 0, 1.0, engine::LargeNumber(3, 2)},  // past 1000: not rounded
    };
    for (const auto& c : cases) {
        // Packs level and step into one number for the failure message: level 2 with step 2 reads
        // 22, level 1 with step -1 reads 9.
        SCOPED_TRACE(c.level * 10 + c.step);
        EXPECT_EQ(levels.GetLevel(c.level)->GetGoldPrice(c.step, c.multiplier, 1.5), c.price);
    }
}

TEST(LevelDatabase, ThePriceFactorComesFromTheRemoteKeyWithAFloorOfOne) {
    EXPECT_EQ(LevelVo::GetPriceFactor(nullptr), 2.0);  // the key's built-in default
    // A value below 1 is not raised to 1 but replaced by 1.5, which also differs from the 2.0 used
    // without a remote. A comma counts as the decimal point, and 5000 is held at 1000.
    const struct {
        const char* text;
        double factor;
    } cases[] = {{"0.9", 1.5}, {"1", 1.0}, {"2,5", 2.5}, {"5000", 1000.0} /* past its range */};
    for (const auto& c : cases) {
        const FixedRemote remote(c.text);
        EXPECT_EQ(LevelVo::GetPriceFactor(&remote), c.factor) << c.text;
        EXPECT_EQ(remote.lastKey, "shop_next_doll_mult_z");
    }
    LevelDatabase levels;
    LoadFixture(levels, "Levels.csv");
    const FixedRemote three("3");
    EXPECT_EQ(levels.GetLevel(1)->GetGoldPrice(0, 1.0, &three), engine::LargeNumber(300));
}

TEST(IncomeMultiplierDatabase, PicksByWeightAndFallsBackToTheSmallestMultiplier) {
    IncomeMultiplierDatabase multipliers;
    LoadFixture(multipliers, "IncomeMultipliers.csv");
    engine::ScriptedRandom random;
    // A row wins while the draw is at most the running sum of weights. Weights 1, 0, 3 give sums
    // 1, 1, 4, so draws 0 and 1 stay on the first row and 1.5 goes to the third. Boosted sums 0,
    // 1, 2 send 0.5 to the second row and 2 to the third.
    random.PushFloats({0.0f, 1.0f, 1.5f, 0.5f, 2.0f});
    EXPECT_EQ(multipliers.GetRandomItem(false, random)->multiplier, 2.0f);  // weights 1, 0, 3
    EXPECT_EQ(multipliers.GetRandomItem(false, random)->multiplier, 2.0f);
    EXPECT_EQ(multipliers.GetRandomItem(false, random)->multiplier, 3.0f);
    EXPECT_EQ(multipliers.GetRandomItem(true, random)->multiplier, 1.0f);  // boosted weights 0, 1, 1
    EXPECT_EQ(multipliers.GetRandomItem(true, random)->multiplier, 3.0f);

    engine::log::Capture capture;
    testing::TopRandom past(1.0f);
    // When no row wins the draw, the row with the smallest multiplier is returned with a warning;
    // null is left for an empty table.
    EXPECT_EQ(multipliers.GetRandomItem(false, past)->multiplier, 1.0f);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning,
                                 "[IncomeMultiplier][GetRandomItem] WeightRandom error, return min item"));
    IncomeMultiplierDatabase empty;
    EXPECT_EQ(empty.GetRandomItem(false, random), nullptr);
}

TEST(RoomAndUnitTables, RoomsAreFoundByChainAndDollsByTheirOwnId) {
    RoomNodeDatabase rooms;
    ASSERT_EQ(testing::ImportProblem(rooms, "Id,MergeChains\nRoom-01,Chain-A/Chain-B\nRoom-02,Chain-B\n"), "");
    // Both rooms list Chain-B, and the earlier row wins.
    EXPECT_EQ(rooms.GetRoomByChain("Chain-B")->id, "Room-01");
    EXPECT_EQ(rooms.GetRoomByChain("Chain-C"), nullptr);
    UnitDatabase units;
    ASSERT_EQ(testing::ImportProblem(units, "Id,BehaviourPauseRange\nDoll-01,2/5\n"), "");
    // The sheet has no column for the merge id; it is filled from Id.
    EXPECT_EQ(units.GetNodeByMergeId("Doll-01")->mergeNodeId, "Doll-01");
    EXPECT_EQ(units.GetNodeById("Doll-01")->behaviourPauseRange, FloatRange(2, 5));
}

TEST(WorldNodeDatabase, BlankChainsMeanARoomLess) {
    WorldNodeDatabase worlds;
    ASSERT_EQ(testing::ImportProblem(worlds, "Id,FirstChain,SecondChain,ThirdChain\nWorld-01,Chain-A,, \n"), "");
    const WorldNodeVo* world = worlds.GetNodeById("World-01");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->firstChainId, "Chain-A");
    EXPECT_TRUE(world->secondChainId.empty());
    EXPECT_TRUE(world->thirdChainId.empty());  // a cell of blanks is not read
}

}  // namespace
}  // namespace game
