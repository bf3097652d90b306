/*
 * Loads the game's own assets folder and checks the rules its sheets have to keep together, so an
 * edit to a sheet can fail here without a change in code. The checks follow references from table
 * to table: world to chains, chains to rooms and dolls, dolls to levels. The last two tests cover
 * the loading itself, namely how ImportAll treats a reference to a missing row and how the assets
 * path is replaced and restored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/assets/AssetsPath.h"
#include "data/assets/GameData.h"
#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

std::filesystem::path ShippedAssets() { return std::filesystem::path(POPPET_SOURCE_DIR) / "assets"; }

TEST(ShippedData, LoadsWithoutAProblem) {
    auto data = std::make_unique<GameData>();
    const GameDataReport report = LoadGameData(*data, ShippedAssets());
    // Adds one failure per problem, so a single run lists all the reported problems instead of
    // stopping at the first.
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

TEST(ShippedData, OneWorldOfThreeRoomsOfFifteenDolls) {
    auto data = std::make_unique<GameData>();
    LoadGameData(*data, ShippedAssets());
    const GameTables& t = data->tables;
    const WorldNodeVo* world = t.worldNodes.GetNodeById(t.worldChain.Get()->First());
    ASSERT_NE(world, nullptr);
    // Runs on across the three chains, so the second chain starts at 15 and its first node has to
    // be Doll-16. It counts from zero as the ids' helper expects; the levels table counts from
    // one, hence level + 1 below.
    int level = 0;
    for (const std::string* chainId : {&world->firstChainId, &world->secondChainId, &world->thirdChainId}) {
        const MergeChainVo* chain = t.mergeChains.GetChainById(*chainId);
        ASSERT_NE(chain, nullptr);
        ASSERT_EQ(chain->nodes.size(), 15u);
        // The lookup gives one chain per category, so this fails for one of two chains that share
        // a category.
        EXPECT_EQ(t.mergeChains.GetChainByCategory(chain->category), chain);
        ASSERT_NE(t.roomNodes.GetRoomByChain(chain->id), nullptr);
        for (const std::string& node : chain->nodes) {
            EXPECT_EQ(node, ResourceDatabase::ConvertUnitLevelToId(level));
            EXPECT_NE(t.levels.GetLevel(level + 1), nullptr);
            ++level;
        }
    }
    EXPECT_EQ(level, 45);
    // Six start cells, room to grow, and the start grid three columns by two rows.
    EXPECT_GE(t.cellStore.GetData().size(), 30u);
    // Cell ids start at zero, so level 5 takes in the six start cells.
    EXPECT_EQ(t.cellStore.GetGridSizeForLevel(5), (Vector2Int{3, 2}));
}

TEST(ShippedData, IncomeAndPricesGrowGeometricallyInStep) {
    auto data = std::make_unique<GameData>();
    LoadGameData(*data, ShippedAssets());
    const auto& levels = data->tables.levels.GetData();
    ASSERT_EQ(levels.size(), 45u);
    // Starts at the second row because each ratio needs the row before it.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].level);
        const double incomeRatio = (levels[i].income / levels[i - 1].income).ToDouble();
        const double priceRatio = (levels[i].startPrice / levels[i - 1].startPrice).ToDouble();
        EXPECT_NEAR(incomeRatio, 2.1, 0.05);
        EXPECT_NEAR(priceRatio, 2.4, 0.05);
    }
    // A purchase costs seconds of a doll's own income at first and hours at the top.
    const double firstPayback = (levels.front().startPrice / levels.front().income).ToDouble();
    const double lastPayback = (levels.back().startPrice / levels.back().income).ToDouble();
    EXPECT_LT(firstPayback, 60.0);
    EXPECT_GT(lastPayback, 3600.0);
}

TEST(ShippedData, GodsHaveAHundredLevelsAndEverySkillTypeHasARow) {
    auto data = std::make_unique<GameData>();
    LoadGameData(*data, ShippedAssets());
    const GameTables& t = data->tables;
    EXPECT_GE(t.metaCharacters.GetData().size(), 4u);
    EXPECT_GE(t.metaCharacterLevels.GetMaxLevel(), 100);
    for (const MetaCharacterVo& god : t.metaCharacters.GetData()) {
        EXPECT_NE(t.metaCharacterLevels.GetByLevel(100)->characters.Find(god.id), nullptr) << god.id;
    }
    for (EMetaSkillType type : EnumUtils<EMetaSkillType>::GetValues()) {
        // The enum's values include None, which stands for no skill and needs no row.
        if (type == EMetaSkillType::None) continue;
        EXPECT_NE(t.metaSkills.GetByType(type), nullptr) << static_cast<int>(type);
    }
}

TEST(GameTables, ATableThatRefersToAMissingRowKeepsItsPreviousContent) {
    engine::io::testing::TempFolder folder;
    const std::filesystem::path worksheets = folder / "worksheets";
    // Works on a copy, since the test overwrites two sheets and must leave the shipped ones alone.
    std::filesystem::copy(ShippedAssets() / "worksheets", worksheets, std::filesystem::copy_options::recursive);
    auto tables = std::make_unique<GameTables>();
    ASSERT_TRUE(tables->ImportAll(worksheets).Ok());

    engine::io::testing::WriteFile(worksheets / "RoomNodes.csv",
                                   "Id,MergeChains\nRoom-01,Chain-01\nRoom-02,Chain-02/Chain-77\nRoom-03,Chain-03\n");
    // This sheet is changed in the same pass to show that one refused table does not hold back
    // another.
    engine::io::testing::WriteFile(worksheets / "DollVoodoo.csv", "LevelUnit,BoostTime,ReducingTimeOn\n1,10,1\n");
    engine::log::Capture capture;
    const TableLoadReport report = tables->ImportAll(worksheets);
    ASSERT_EQ(report.problems.size(), 1u);
    // Room-02 is the second data row, which is row 3 of the sheet.
    EXPECT_EQ(report.problems[0], (worksheets / "RoomNodes.csv").string() +
                                      ": B3 (MergeChains): the chain \"Chain-77\" is not a row of MergeChains");
    EXPECT_EQ(tables->roomNodes.GetData().size(), 3u);  // kept from the first import
    // Chain-02 was valid in the refused row too, yet nothing of that row is merged in: the old
    // list stays whole.
    EXPECT_EQ(tables->roomNodes.GetRoomById("Room-02")->mergeChains, std::vector<std::string>{"Chain-02"});
    EXPECT_EQ(tables->dollVoodoo.GetData().size(), 1u);  // a sound table is replaced
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "[RoomNodes] the table refers to missing rows"));
}

TEST(AssetsPath, ASetFolderWinsAndAnEmptyOneRestoresTheDefault) {
    const std::filesystem::path defaultPath = AssetsPath();
    SetAssetsPath("/somewhere/assets");
    EXPECT_EQ(AssetsPath(), "/somewhere/assets");
    EXPECT_EQ(WorksheetsPath(), "/somewhere/assets/worksheets");
    EXPECT_EQ(RegistryWorksheetsPath(), "/somewhere/assets/worksheets/registries");
    // The set path outlives this test, so it has to be cleared or later callers of AssetsPath
    // would get the made-up folder.
    SetAssetsPath({});
    EXPECT_EQ(AssetsPath(), defaultPath);
}

}  // namespace
}  // namespace game
