/*
 * Checks that numbers the game cannot use are refused at import and that the largest accepted ones
 * do not break later arithmetic. The first test runs a list of cases through one routine: it
 * imports a good row, then the same sheet with one unusable cell, and compares the error text and
 * the log. The second test imports values at the limits from table_limits and calls the tables
 * with extreme levels and steps.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/core/TableImport.h"
#include "data/tables/core/TableLimits.h"
#include "data/tables/gods/AltarUpgradeDependencyDatabase.h"
#include "data/tables/gods/CharacterCardsFramesDatabase.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "data/tables/gods/MetaSkillDatabase.h"
#include "data/tables/gods/MetaTileDatabase.h"
#include "data/tables/loot/ArtefactLevelingDatabase.h"
#include "data/tables/merge/CellStoreDatabase.h"
#include "data/tables/merge/IncomeMultiplierDatabase.h"
#include "data/tables/merge/LevelDatabase.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "data/tables/shop/BoosterOffersDatabase.h"
#include "data/tables/shop/InAppShopDatabase.h"
#include "data/tables/shop/OfflinePopupLevelDatabase.h"
#include "data/tables/shop/TableItemsDatabase.h"
#include "data/tables/spirits/EvilSpiritDatabase.h"
#include "data/tables/tasks/AchievementsDatabase.h"
#include "data/tables/tasks/DailyTaskDatabase.h"
#include "data/tables/tasks/DailyTasksRewardsDatabase.h"
#include "data/tables/tasks/DollVoodooDatabase.h"
#include "data/tables/tasks/MagicCauldronItemsDatabase.h"
#include "data/tables/tasks/NotificationsTimeDatabase.h"
#include "engine/log/Log.h"

namespace game::testing {
namespace {

using TableMaker = std::function<std::unique_ptr<IAbstractDatabase>()>;

// Returns a function that builds the table instead of a table, so one list can mix table types and
// each case starts with an empty one.
template <class T>
TableMaker Make() {
    return [] { return std::make_unique<T>(); };
}

// A worksheet that imports, and the same worksheet with one number the game
// cannot use: the import refuses it, naming the cell and quoting the number.
struct RangeCase {
    TableMaker table;
    std::string header;
    // Imported first, and it has to succeed: that proves the header and the other cells valid, so
    // the later refusal can only come from the changed cell. It also gives the table some content
    // to keep.
    std::string goodRow;
    // Should differ from goodRow in one cell only, because the test accepts exactly one problem.
    std::string badRow;
    std::string where;   // "<cell> (<column>)"
    // For a list this is the single refused piece, such as "-10" out of "5/-10". For a range or a
    // position it is the whole cell, such as "1/2147483647".
    std::string quoted;  // the refused text
};

// Lists the cases table by table. Each sheet has one data row under its header, so the cell to
// name is the column's letter followed by 2. A new case needs the column name spelled as in the
// header, since the test compares the start of the message literally.
std::vector<RangeCase> RangeCases() {
    // Headers and good rows that several cases use are named once. The column letter follows from
    // the header: CrystalIncomeRange is the fifth name here, so its cell is E2.
    const std::string levels = "Level,Income,StartPrice,CrystalPrice,CrystalIncomeRange";
    const std::string levelRow = "1,1E+0,2E+1,4,1/2";
    const std::string items = "Type,Boosters,UpgradePrice,MaxLevel,Is open from start";
    // Lists inside a cell are parted by slashes, because a comma would start the next column:
    // "5/10" is two upgrade prices in column C.
    const std::string itemRow = "DemonicBook,Income{1/1.05},5/10,10,TRUE";
    const std::string gods = "Character,Levels,Price,Show";
    const std::string skills = "Id,LevelCosts,Bonuses,BaseCrystalPrice,CrystalPriceGrowth";
    const std::string tasks = "Id,TaskType,TaskParams,Chance";
    // The refused values are of several kinds. Some lie just outside the range, such as level 0 or
    // a chance of 150%. Others are the ends of the 32-bit and 64-bit types, which fit their type
    // and would overflow in a later sum. Then there are huge decimals: 3e38 still fits a float and
    // is refused all the same, so the limit is tighter than the type. The range "5/2" has two
    // small numbers, but its low end is above its high end.
    return {
        {Make<LevelDatabase>(), levels, levelRow, "0,1E+0,2E+1,4,1/2", "A2 (Level)", "0"},
        {Make<LevelDatabase>(), levels, levelRow, "2147483647,1E+0,2E+1,4,1/2", "A2 (Level)", "2147483647"},
        {Make<LevelDatabase>(), levels, levelRow, "1,1E+0,-2E+1,4,1/2", "C2 (StartPrice)", "-2E+1"},
        {Make<LevelDatabase>(), levels, levelRow, "1,-1E+300,2E+1,4,1/2", "B2 (Income)", "-1E+300"},
        {Make<LevelDatabase>(), levels, levelRow, "1,1E+0,2E+1,-2147483648,1/2", "D2 (CrystalPrice)", "-2147483648"},
        {Make<LevelDatabase>(), levels, levelRow, "1,1E+0,2E+1,4,1/2147483647", "E2 (CrystalIncomeRange)",
         "1/2147483647"},
        {Make<LevelDatabase>(), levels, levelRow, "1,1E+0,2E+1,4,5/2", "E2 (CrystalIncomeRange)", "5/2"},
        {Make<CellStoreDatabase>(), "Id,Position", "0,0/0", "0,2147483647/0", "B2 (Position)", "2147483647/0"},
        {Make<CellStoreDatabase>(), "Id,Position", "0,0/0", "-1,0/0", "A2 (Id)", "-1"},
        {Make<IncomeMultiplierDatabase>(), "Multiplier,Chance,BoostedChance", "1,70,35", "1,-70,35", "B2 (Chance)",
         "-70"},
        {Make<IncomeMultiplierDatabase>(), "Multiplier,Chance,BoostedChance", "1,70,35", "1e300,70,35",
         "A2 (Multiplier)", "1e300"},
        {Make<MergeNodeDatabase>(), "Id,Category,Type", "Doll-01,Doll,1", "Doll-01,Doll,-2147483648", "C2 (Type)",
         "-2147483648"},
        {Make<UnitDatabase>(), "Id,BehaviourPauseRange", "Doll-01,2/5", "Doll-01,-1/5", "B2 (BehaviourPauseRange)",
         "-1/5"},
        {Make<UnitDatabase>(), "Id,BehaviourPauseRange", "Doll-01,2/5", "Doll-01,2/1e300", "B2 (BehaviourPauseRange)",
         "2/1e300"},
        {Make<BoosterOffersDatabase>(), "Id,Type,Value,Time,CrystalPrice", "1,ClickBooster,2,90,10",
         "1,ClickBooster,3e38,90,10", "C2 (Value)", "3e38"},
        {Make<BoosterOffersDatabase>(), "Id,Type,Value,Time,CrystalPrice", "1,ClickBooster,2,90,10",
         "1,ClickBooster,2,-1e30,10", "D2 (Time)", "-1e30"},
        {Make<TableItemsDatabase>(), items, itemRow, "DemonicBook,Income{1/1.05},5/-10,10,TRUE", "C2 (UpgradePrice)",
         "-10"},
        {Make<TableItemsDatabase>(), items, itemRow, "DemonicBook,Income{1/1e30},5/10,10,TRUE", "B2 (Boosters)",
         "1e30"},
        {Make<TableItemsDatabase>(), items, itemRow, "DemonicBook,Income{1/1.05},5/10,2147483647,TRUE",
         "D2 (MaxLevel)", "2147483647"},
        {Make<OfflinePopupLevelDatabase>(), "Level,Content,CrystalPrice", "1,2-50/3-30,10", "1,2-50/3-1e30,10",
         "B2 (Content)", "1e30"},
        {Make<OfflinePopupLevelDatabase>(), "Level,Content,CrystalPrice", "1,2-50/3-30,10", "-1,2-50/3-30,10",
         "A2 (Level)", "-1"},
        {Make<InAppShopDatabase>(), "Id,Type,Price,Award,Params", "1,Crystals,99,80/0,", "1,Crystals,99,-80/0,",
         "D2 (Award)", "-80/0"},
        {Make<InAppShopDatabase>(), "Id,Type,Price,Award,Params", "1,Crystals,99,80/0,",
         "1,Crystals,99,80/0,LevelOfUnit{-2147483648}", "E2 (Params)", "-2147483648"},
        {Make<MetaCharacterDatabase>(), gods, "Nyxa,1-100-1/5-160-1,1E+2,1", "Nyxa,1-100-1/5-2147483647-1,1E+2,1",
         "B2 (Levels)", "2147483647"},
        {Make<MetaCharacterDatabase>(), gods, "Nyxa,1-100-1/5-160-1,1E+2,1", "Nyxa,0-100-1,1E+2,1", "B2 (Levels)",
         "0"},
        {Make<MetaCharacterLevelDatabase>(), "Level,Nyxa", "1,1E+2", "1,-1E+2", "B2 (Nyxa)", "-1E+2"},
        {Make<MetaSkillDatabase>(), skills, "Influence,1/2,Bonuses{0/1/2},10,1.5",
         "Influence,1/2147483647,Bonuses{0/1/2},10,1.5", "B2 (LevelCosts)", "2147483647"},
        {Make<MetaSkillDatabase>(), skills, "Influence,1/2,Bonuses{0/1/2},10,1.5",
         "Influence,1/2,Bonuses{0/1/2},10,1e300", "E2 (CrystalPriceGrowth)", "1e300"},
        {Make<MetaTileDatabase>(), "Id,Income,Cost", "Tile-1,10/25,100/300", "Tile-1,10/25,100/-300", "C2 (Cost)",
         "-300"},
        {Make<CharacterCardsFramesDatabase>(), "Card frame,Starting from the level", "Wood,1", "Wood,-1",
         "B2 (Starting from the level)", "-1"},
        {Make<AltarUpgradeDependencyDatabase>(), "Id,AltarUpgradeId,ParentUpgradeId,RequiredParentLevel", "1,2,1,5",
         "1,2,1,9223372036854775807", "D2 (RequiredParentLevel)", "9223372036854775807"},
        {Make<ArtefactLevelingDatabase>(), "Level,x,y,z", "0,2,1,0", "0,2,-1,0", "C2 (y)", "-1"},
        {Make<EvilSpiritDatabase>(), "Id,MinUnitLevel,TypeId,BossChance", "1,0,Imp,10%", "1,0,Imp,150%",
         "D2 (BossChance)", "150%"},
        {Make<EvilSpiritDatabase>(), "Id,MinUnitLevel,TypeId,BossChance", "1,0,Imp,10%", "1,-2147483648,Imp,10%",
         "B2 (MinUnitLevel)", "-2147483648"},
        {Make<DailyTaskDatabase>(), tasks, "1,MergeUnitCount,TargetCount{20},1", "1,MergeUnitCount,TargetCount{-1},1",
         "C2 (TaskParams)", "-1"},
        {Make<DailyTaskDatabase>(), tasks, "1,MergeUnitCount,TargetCount{20},1",
         "1,MergeUnitCount,IncomeTimeGoldReward{9223372036854775807},1", "C2 (TaskParams)", "9223372036854775807"},
        {Make<DailyTasksRewardsDatabase>(), "CompletedTasksCount,GoldReward,CrystalReward", "1,0,2", "1,0,-2",
         "C2 (CrystalReward)", "-2"},
        {Make<DollVoodooDatabase>(), "LevelUnit,BoostTime,ReducingTimeOn", "1,45,7", "1,-45,7", "B2 (BoostTime)",
         "-45"},
        {Make<MagicCauldronItemsDatabase>(), "Id,RewardType,MaxAmount,MinAmount", "Gold,Gold,600,120",
         "Gold,Gold,600,-120", "D2 (MinAmount)", "-120"},
        {Make<AchievementsDatabase>(), "Id,AchievementType,Tier,NumOccurence,CrystalAmount",
         "Merge_1,MergeUnitCount,1,50,5", "Merge_1,MergeUnitCount,1,50,-9223372036854775808", "E2 (CrystalAmount)",
         "-9223372036854775808"},
        {Make<NotificationsTimeDatabase>(), "Id,NotificationIds,DelaySeconds", "1,1;2,3600",
         "1,1;2,9223372036854775807", "C2 (DelaySeconds)", "9223372036854775807"},
    };
}

// Every number outside what the game can use is refused before the table
// takes it: the import fails with an error naming the worksheet, the cell and
// its column and quoting the number, and the table keeps what it had.
TEST(TableRanges, ANumberTheGameCannotUseIsRefusedWithItsCellAndValue) {
    for (const RangeCase& c : RangeCases()) {
        SCOPED_TRACE(c.badRow);
        std::unique_ptr<IAbstractDatabase> table = c.table();
        // Built from the table's own sheet name, because the message is expected to begin with the
        // source passed to the import.
        const std::string source = table->AssociatedWorksheet() + ".csv";
        std::vector<std::string> problems;
        // A case whose good row fails would prove nothing about its bad row, so the test stops
        // here and prints the first problem if there is one.
        ASSERT_TRUE(ImportWorksheetText(*table, c.header + "\n" + c.goodRow + "\n", source, &problems))
            << (problems.empty() ? "" : problems.front());

        // Created after the good import, so that only messages from the refused one are captured.
        engine::log::Capture capture;
        EXPECT_FALSE(ImportWorksheetText(*table, c.header + "\n" + c.badRow + "\n", source, &problems));
        // Has to be an ASSERT: front() on the next line needs at least one element.
        ASSERT_EQ(problems.size(), 1u);
        const std::string& problem = problems.front();
        // Searching backwards from position 0 can match only at the start of the text, so this
        // tests for a prefix. The full problem is added to the failure message because the
        // comparison itself would print just a position.
        EXPECT_EQ(problem.rfind(source + ": " + c.where + ": ", 0), 0u) << problem;
        EXPECT_NE(problem.find("\"" + c.quoted + "\" is out of range"), std::string::npos) << problem;
        // The log carries the same problem text with the sheet's name in brackets before it, so a
        // change to either wording has to keep the two in step.
        std::string logged = "[";
        logged.append(table->AssociatedWorksheet()).append("] ").append(problem);
        EXPECT_TRUE(capture.Contains(engine::log::Level::Error, logged));
        // That the old rows remain is checked through this log line; the rows themselves are not
        // read here.
        EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "the table keeps its previous content"));
    }
}

// The highest numbers a table may hold leave the game's own sums and sizes
// within their types; reads past the table's rows give a neutral answer.
TEST(TableRanges, TheLargestNumbersAllowedKeepTheTablesOwnArithmeticInRange) {
    using namespace table_limits;
    // Written out from the constant, so the sheets below follow the limit when it is changed.
    const std::string most = std::to_string(kMaxAmount);

    MetaSkillDatabase skills;
    std::string costs = most;
    // Makes 41 costs, one from the line above and 40 from the loop. Their sum passes INT_MAX only
    // while kMaxAmount is above roughly 52.4 million (2147483647 / 41); with a lower limit the
    // test would need more costs.
    for (int i = 0; i < 40; ++i) costs += "/" + most;
    ASSERT_TRUE(ImportWorksheetText(skills, "Id,LevelCosts\nInfluence," + costs + "\n", "MetaSkills.csv"));
    // The level is far past the 41 costs as well, so the sum has to end with the list and must not
    // count up to the level asked for.
    EXPECT_EQ(skills.GetLevelCoastsSumUpToAndIncludingLevel(EMetaSkillType::Influence, INT_MAX), INT_MAX)
        << "a sum beyond 32 bits stops at the largest";
    EXPECT_EQ(skills.LevelCoastsSum(), INT_MAX);

    CellStoreDatabase cells;
    const std::string corner = std::to_string(kMaxGridCoordinate);
    ASSERT_TRUE(ImportWorksheetText(cells, "Id,Position\n0," + corner + "/" + corner + "\n", "GridSettings.csv"));
    // A side is the highest coordinate plus one, so the coordinate limit has to stay below INT_MAX
    // for that addition to fit. With INT_MIN no cell counts and the side is 1.
    EXPECT_EQ(cells.GetGridSizeForLevel(INT_MAX).x, kMaxGridCoordinate + 1);
    EXPECT_EQ(cells.GetGridSizeForLevel(INT_MIN).x, 1);

    LevelDatabase levels;
    // An exponent this large is far beyond a double, which ends near 1.8E+308, so the price has to
    // be carried as coefficient and exponent all the way.
    ASSERT_TRUE(ImportWorksheetText(levels, "Level,StartPrice\n1,1E+" + std::to_string(kMaxAmount) + "\n", "Levels.csv"));
    // The factor is applied step + 1 times, and that addition would overflow an int at INT_MAX.
    // Negative steps, down to INT_MIN, apply no factor.
    for (const int step : {INT_MIN, -1, 0, 1, INT_MAX}) {
        SCOPED_TRACE(step);
        const engine::LargeNumber price = levels.GetLevel(1)->GetGoldPrice(step, 1.0, 2.0);
        EXPECT_GE(price.Coefficient(), 0.0) << "a price never wraps below zero";
    }

    TableItemsDatabase items;
    // Both prices are the same limit value, so a level that finds a price has one possible answer,
    // whichever entry it reads.
    ASSERT_TRUE(ImportWorksheetText(items, "Type,UpgradePrice,MaxLevel\nDemonicBook," + most + "/" + most + ",2\n",
                                    "TableItems.csv"));
    const TableItemsVo* book = items.GetByType(ETableItemType::DemonicBook);
    ASSERT_NE(book, nullptr);
    // Covers both ends of the two prices, one level beyond them and the extremes of int, where
    // turning a level into an index by subtracting one would overflow at INT_MIN.
    for (const int level : {INT_MIN, -1, 0, 1, 2, 3, INT_MAX}) {
        SCOPED_TRACE(level);
        // Passing nullopt gives no replacement price, so levels past the end fall back to the last
        // entry.
        const int price = book->GetLevelPrice(level, std::nullopt);
        // Accepts just the two possible answers, 0 for no price or the limit itself; a wrapped
        // index or sum would show up as some other number.
        EXPECT_TRUE(price == 0 || price == kMaxAmount) << price;
    }
}

}  // namespace
}  // namespace game::testing
