/*
 * Checks what a god's progress brings: unit level-ups paid at level milestones, analytics events
 * for levels and skills, and the combined unit sale bonus. Tests load a save with chosen levels,
 * skills and paid milestones, act on the service and read the god or the recorded events back. The
 * paid count is part of the save, which is what keeps a milestone from being paid twice.
 * Table-driven tests rebuild the gods for each case.
 */
#include "data/tables/gods/LevelsUnitLevelUpDatabase.h"
#include "tests/gods/GodsTestSupport.h"

#include <map>

namespace game::testing {
namespace {

// A non-zero milestonesPaid describes a save in which that many milestones were already paid,
// counted from the lowest.
MetaCharacterData God(std::string id, int level, int points, int milestonesPaid = 0) {
    MetaCharacterData god;
    god.id = std::move(id);
    god.level = level;
    god.skillPoints = points;
    god.isOpened = true;
    god.numberOfReceivedUnitLevelUp = milestonesPaid;
    return god;
}

TEST(LevelMilestonesTest, TheMilestoneListRisesThroughTheGodsLevels) {
    EXPECT_EQ(LevelsUnitLevelUpDatabase().LevelsUnitLeveUp(), (std::vector<int>{5, 20, 40, 60, 80}));
}

TEST_F(GodsTest, LevelMilestonesArePaidOncePerGodAlsoAcrossAReload) {
    struct Case {
        int level;
        int paidBefore;
        int paidAfter;
    };
    // The paid count after loading is the number of milestones at or below the level: 19 has
    // passed only 5, while 20 has passed 5 and 20. With 1 already paid at level 20, just the
    // second is added. Levels above the 50 rows of the level table still count.
    const std::vector<Case> cases = {
        {1, 0, 0}, {4, 0, 0}, {5, 0, 1}, {19, 0, 1}, {20, 0, 2}, {20, 2, 2}, {20, 1, 2},
        {39, 0, 2}, {40, 0, 3}, {79, 0, 4}, {80, 0, 5}, {100, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", " << c.paidBefore << " paid");
        BuildGods();
        LoadGods(MetaGameData{0, {God("Aurora", c.level, 0, c.paidBefore)}});
        EXPECT_EQ(gods->GetCharacterByIndex(0)->numberOfReceivedUnitLevelUp, c.paidAfter);
        // The save passes through JSON, so this also proves that the paid count is written and
        // read back.
        const MetaGameData saved = SavedGods();
        BuildGods();
        LoadGods(saved);
        EXPECT_EQ(gods->GetCharacterByIndex(0)->numberOfReceivedUnitLevelUp, c.paidAfter) << "after a reload";
    }
}

TEST_F(GodsTest, RaisingALevelPaysTheMilestonesPassedOnTheWay) {
    struct Case {
        int from;
        int to;
        bool byAdding;
        int paid;
    };
    // Milestones up to the starting level are paid by the load itself. From 1 to 50 passes 5, 20
    // and 40, so 3. From 6 to 6 keeps the 1 paid at loading, and from 30 to 10 the 2 already paid
    // stay.
    const std::vector<Case> cases = {
        {1, 5, false, 1}, {1, 50, false, 3}, {4, 21, true, 2}, {6, 6, false, 1}, {30, 10, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to << (c.byAdding ? " by adding" : ""));
        BuildGods();
        LoadGods(MetaGameData{0, {God("Aurora", c.from, 0)}});
        if (c.byAdding) {
            gods->AddLevelForCharacter(0, c.to - c.from);
        } else {
            gods->SetLevelForCharacter(0, c.to);
        }
        EXPECT_EQ(gods->GetCharacterByIndex(0)->numberOfReceivedUnitLevelUp, c.paid);
    }
}

TEST_F(GodsTest, LevelsAndSkillLevelsAreReportedToAnalytics) {
    using Parameters = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        std::function<void(MetaGameService&)> act;
        std::vector<SentEvent> expected;
    };
    // Events carry the level reached, not the one asked for: setting Aurora from 3 to 1 reports 3,
    // and adding 4 to Boreas at 1 reports 5. Aurora's 5 points would cover the first Destruction
    // cost in the table, so it is the 50 passed in that makes the last case fail.
    const std::vector<Case> cases = {
        {"a level set", [](MetaGameService& g) { g.SetLevelForCharacter(0, 7); },
         {{"God_Level_Up", Parameters{{"ID", "Aurora"}, {"Level", "7"}}}}},
        {"a level set below the current one still reports", [](MetaGameService& g) { g.SetLevelForCharacter(0, 1); },
         {{"God_Level_Up", Parameters{{"ID", "Aurora"}, {"Level", "3"}}}}},
        {"levels added", [](MetaGameService& g) { g.AddLevelForCharacter(1, 4); },
         {{"God_Level_Up", Parameters{{"ID", "Boreas"}, {"Level", "5"}}}}},
        {"a skill level paid with points",
         [](MetaGameService& g) { g.TryUpgradeSkill(EMetaSkillType::Perfection, 1); },
         {{"God_Skill_Up", Parameters{{"ID", "Aurora"}, {"SkillID", "Perfection"}, {"Level", "1"}, {"Price", "1"}}}}},
        {"a skill level paid with crystals reports no points",
         [](MetaGameService& g) { g.OnSkillUpgradeBought(EMetaSkillType::Destruction, "Boreas"); },
         {{"God_Skill_Up", Parameters{{"ID", "Boreas"}, {"SkillID", "Destruction"}, {"Level", "1"}, {"Price", "0"}}}}},
        {"an extra level reports nothing", [](MetaGameService& g) { g.OnBuyExtraLevelBought(EMetaSkillType::IncomeMultiplier); },
         {}},
        {"a skill without the points reports nothing",
         [](MetaGameService& g) { g.TryUpgradeSkill(EMetaSkillType::Destruction, 50); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildGods();
        LoadGods(MetaGameData{0, {God("Aurora", 3, 5), God("Boreas", 1, 0)}});
        // Events sent while loading are dropped, so only those of the action are compared.
        analytics.clear();
        c.act(*gods);
        // A wrong count must end the test here, because the loop below indexes analytics by the
        // expected size.
        ASSERT_EQ(analytics.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(analytics[i].name, c.expected[i].name);
            EXPECT_EQ(analytics[i].parameters, c.expected[i].parameters);
        }
    }
}

TEST_F(GodsTest, TheDollShopPriceFactorMultipliesEveryGodsUnitSaleBonus) {
    MetaCharacterData aurora = God("Aurora", 3, 0);
    aurora.skills = {{EMetaSkillType::UnitSale, 1, 0, false}};
    MetaCharacterData boreas = God("Boreas", 3, 0);
    boreas.skills = {{EMetaSkillType::UnitSale, 2, 0, false}};
    LoadGods(MetaGameData{0, {aurora, boreas}});
    const IUnitSaleSkill& sale = *gods;
    // Bonuses are indexed by level in 1/0.9/0.8, so Aurora at level 1 gives 0.9 and Boreas at
    // level 2 gives 0.8, together 0.72.
    EXPECT_NEAR(sale.UnitPriceMultiplier(), 0.9 * 0.8, 1e-6);
    BuildGods();
    LoadGods();
    EXPECT_NEAR(static_cast<const IUnitSaleSkill&>(*gods).UnitPriceMultiplier(), 1.0, 1e-9) << "level 0 bonuses are 1";
}

}  // namespace
}  // namespace game::testing
