/*
 * Imports small sheets into the tables about gods and checks what each table holds afterwards and
 * how it words a refusal. A test either loads a named fixture or hands CSV text to ImportProblem,
 * which returns the import's error text, empty when the sheet is accepted. Two tests also pass a
 * Worksheet straight to UpdateDatabase, so that the table's own check answers instead of the
 * import's. Where logged errors are compared, the Capture has to exist before the call that logs
 * them.
 */
#include <gtest/gtest.h>

#include "data/tables/gods/AltarUpgradeDependencyDatabase.h"
#include "data/tables/gods/CharacterCardsFramesDatabase.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "data/tables/gods/MetaCharacterLevelDatabase.h"
#include "data/tables/gods/MetaSkillDatabase.h"
#include "data/tables/gods/MetaTileDatabase.h"
#include "engine/log/Log.h"
#include "tests/data/tables/Fixtures.h"

namespace game {
namespace {

using testing::ImportProblem;
using testing::LoadFixture;

TEST(MetaCharacterDatabase, LevelStepsNeedThreePiecesAndColoursAreHtml) {
    MetaCharacterDatabase gods;
    LoadFixture(gods, "Meta.csv");
    const MetaCharacterVo* nyxa = gods.GetById("Nyxa");
    ASSERT_NE(nyxa, nullptr);
    EXPECT_EQ(nyxa->levels, (std::vector<int>{1, 10}));
    EXPECT_EQ(nyxa->prayPrices, (std::vector<int>{100, 500}));
    EXPECT_EQ(nyxa->skillPoints, (std::vector<int>{1, 3}));
    EXPECT_EQ(nyxa->skills, (std::vector<std::string>{"Influence", "Perfection"}));
    ASSERT_EQ(nyxa->perfectionColors.size(), 3u);
    // Channels are bytes divided by 255, so 136 (hex 88) becomes about 0.533.
    EXPECT_EQ(nyxa->perfectionColors[0], (engine::Color{1.0f, 136.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(nyxa->perfectionColors[1].a, 0x44 / 255.0f);
    EXPECT_EQ(nyxa->perfectionColors[2], (engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(gods.GetById("Velora")->levels.empty());
    EXPECT_EQ(gods.GetById("Velora")->price, engine::LargeNumber(1, 2));
    EXPECT_TRUE(gods.IsValidId("Velora"));
    EXPECT_FALSE(gods.IsValidId("velora"));
    // Five hex digits fit neither the short nor the long HTML colour forms. The header counts as
    // row 1 of the sheet, which makes the first data row B2.
    EXPECT_EQ(ImportProblem(gods, "Character,PerfectionColors\nNyxa,#12345\n"),
              "Meta.csv: B2 (PerfectionColors): \"#12345\" is not an HTML colour");
}

TEST(MetaCharacterLevelDatabase, EveryOtherColumnIsAGodAndBlankCellsAddNothing) {
    MetaCharacterLevelDatabase levels;
    LoadFixture(levels, "MetaCharacterLevels.csv");
    EXPECT_EQ(levels.GetMaxLevel(), 3);
    // One entry at level 1 means that a god can be absent from a level, so a column in the header
    // does not promise a key in each row.
    EXPECT_EQ(levels.GetByLevel(1)->characters.Count(), 1);
    EXPECT_EQ(levels.GetByLevel(2)->characters.At("Velora"), engine::LargeNumber(10, 1));
    EXPECT_FALSE(levels.IsMaxLevel(2));
    EXPECT_TRUE(levels.IsMaxLevel(3));
    // The table's own rule, below the import's check of repeated columns.
    auto sheet = Worksheet::FromCsv("Level,Nyxa,Nyxa\n1,1E+2,2E+2\n", "MetaCharacterLevels.csv", "Level");
    engine::log::Capture capture;
    EXPECT_FALSE(levels.UpdateDatabase(*sheet));
    EXPECT_NE(levels.LastError().find("C2 (Nyxa)"), std::string::npos);
    // The refused sheet reaches level 1 only. A maximum that is still 3 shows that a failed update
    // leaves the earlier rows in place.
    EXPECT_EQ(levels.GetMaxLevel(), 3);
}

TEST(MetaSkillDatabase, LevelsExtraLevelsAndCostSums) {
    MetaSkillDatabase skills;
    LoadFixture(skills, "MetaSkills.csv");
    const MetaSkillVo* influence = skills.GetByType(EMetaSkillType::Influence);
    ASSERT_NE(influence, nullptr);
    EXPECT_EQ(influence->MaxLevel(), 2);
    EXPECT_EQ(influence->MaxExtraLevel(), 2);
    // Both maxima are 2, which leaves no range of extra levels; level 3 lies past both and is not
    // extra either.
    for (int level = 0; level <= 3; ++level) EXPECT_FALSE(influence->IsExtraLevel(level));
    EXPECT_TRUE(influence->IsCharacterIdInFilter("Anyone"));
    const MetaSkillVo* perfection = skills.GetById("Perfection");
    EXPECT_EQ(perfection->MaxLevel(), 1);
    EXPECT_TRUE(perfection->IsExtraLevel(2));
    EXPECT_FALSE(perfection->IsExtraLevel(1));
    EXPECT_EQ(perfection->GetBonusValue(1), 1.5f);
    EXPECT_EQ(perfection->GetBonusValue(9), 9.0f);
    EXPECT_FALSE(perfection->IsCharacterIdInFilter("Velora"));
    EXPECT_EQ(perfection->crystalPriceGrowth, 1.5f);
    EXPECT_EQ(skills.GetByType(EMetaSkillType::MergeCrystal)->bonuses, (std::vector<float>{0, 0.1f, 0.2f}));
    EXPECT_EQ(skills.GetLevelCoastsSumUpToAndIncludingLevel(EMetaSkillType::Influence, 2), 30);
    EXPECT_EQ(skills.GetLevelCoastsSumUpToAndIncludingLevel(EMetaSkillType::Influence, 0), 0);
    EXPECT_EQ(skills.LevelCoastsSum(), 123);
    engine::log::Capture capture;
    // A skill without a row gives -1 and an error, while 0 is a genuine sum for level 0, so
    // callers must tell the two apart.
    EXPECT_EQ(skills.GetLevelCoastsSumUpToAndIncludingLevel(EMetaSkillType::Favor, 1), -1);
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{"You try get non exist skill!\nGame.Enums.EMetaSkillType: Favor"});
}

TEST(MetaSkillDatabase, BonusesAreCheckedAgainstTheCostsReadBeforeThem) {
    MetaSkillDatabase skills;
    engine::log::Capture capture;
    LoadFixture(skills, "MetaSkillsBonusesFirst.csv");
    // The check wants one bonus more than the costs read so far. With the bonuses column first
    // there are no costs yet, so it expects 0 + 1 = 1 and finds 3.
    EXPECT_EQ(capture.Errors(),
              std::vector<std::string>{
                  "Skill bonuses validation error: wrong count (3) of bonuses instand of 1 in skil MergeCrystal"});
    // The mismatch is only logged: the three bonuses are stored all the same.
    EXPECT_EQ(skills.GetData().at(0).bonuses.size(), 3u);
    // Blank cells are read too: a blank flag fails the import.
    EXPECT_EQ(ImportProblem(skills, "Id,IsExtraLevel,BaseCrystalPrice,CrystalPriceGrowth\nFavor,,0,1\n"),
              "MetaSkills.csv: B2 (IsExtraLevel): \"\" is not true or false");
}

TEST(CharacterCardsFramesDatabase, BadRowsAreReportedAndKeptButFramesAreUnique) {
    CharacterCardsFramesDatabase frames;
    engine::log::Capture capture;
    LoadFixture(frames, "LevelCharacterAndHimCardFrame.csv");
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"Couldn't collect the data!", "Couldn't collect the data!"}));
    // Rows that were reported still take their place: one key is None, and Silver holds -1 instead
    // of a level.
    EXPECT_EQ(frames.GetData().Keys(), (std::vector<ECardFrameType>{ECardFrameType::Wood, ECardFrameType::None,
                                                                    ECardFrameType::Silver, ECardFrameType::Gold}));
    EXPECT_EQ(frames.GetData().At(ECardFrameType::Silver), -1);
    EXPECT_NE(ImportProblem(frames, "Card frame,Starting from the level\nWood,1\nSilver,2\nWood,3\n"),
              "");  // the import sees the repeated key
    auto sheet = Worksheet::FromCsv("Card frame,Starting from the level\nWood,1\nPlatinum,2\n", "f.csv", "Card frame");
    // Unlike the rows above, which are logged and kept, a frame name the table cannot match fails
    // the whole update.
    EXPECT_FALSE(frames.UpdateDatabase(*sheet));
    EXPECT_NE(frames.LastError().find("A3 (Card frame)"), std::string::npos);
}

TEST(AltarUpgradeDependencyDatabase, TheIndexIsRebuiltByEachImport) {
    AltarUpgradeDependencyDatabase dependencies;
    // Rows 1 and 2 both tie upgrade 2 to parent 1, with required levels 5 and 7. The index is read
    // by upgrade first, then by parent.
    const char* first = "Id,AltarUpgradeId,ParentUpgradeId,RequiredParentLevel\n1,2,1,5\n2,2,1,7\n3,3,2,10\n";
    ASSERT_EQ(ImportProblem(dependencies, first), "");
    EXPECT_EQ(dependencies.Index().At(2).At(1), 7);  // a later row overwrites the pair
    ASSERT_EQ(ImportProblem(dependencies, "Id,AltarUpgradeId,ParentUpgradeId,RequiredParentLevel\n1,4,3,1\n"), "");
    // Only upgrade 4 may remain; keys 2 and 3 of the first import would be stale dependencies.
    EXPECT_EQ(dependencies.Index().Keys(), std::vector<int>{4});
}

TEST(MetaTileDatabase, IncomesAndCostsAreTrimmedWholeNumberLists) {
    MetaTileDatabase tiles;
    // Pieces are trimmed and empty ones dropped, so " 10 / 25 //60" gives three numbers and the
    // double slash leaves no zero behind.
    ASSERT_EQ(ImportProblem(tiles, "Id,Income,Cost\nTile-1, 10 / 25 //60,100/300\n"), "");
    EXPECT_EQ(tiles.GetById("Tile-1")->incomes, (std::vector<int>{10, 25, 60}));
    EXPECT_EQ(ImportProblem(tiles, "Id,Income\nTile-1,10/many\n"),
              "MetaTiles.csv: B2 (Income): \"many\" is not a whole number");
    // The failed sheet had no Cost column, so these costs can only come from the first import.
    EXPECT_EQ(tiles.GetById("Tile-1")->costs, (std::vector<int>{100, 300}));
}

}  // namespace
}  // namespace game
