/*
 * Drives the gods' levels, skill points, skills, boosters and grid cells through the GodsTest
 * fixture, then checks the state, events and log that result. The usual path is LoadGods with
 * hand-made sections, a few calls on gods, and reads back through gods, cells, boosters and grid.
 * The gods and their cells are separate sections, so a test can give a god cells without the
 * matching skill level. Calls by index use the place in the loaded list, while cells and boosters
 * are keyed by god id. Tables of cases share one fixture, so a loop that needs fresh state calls
 * BuildGods first, then adjusts the grid or the skill table, then loads.
 */
#include "gods/SkillBoosters.h"
#include "tests/gods/GodsTestSupport.h"

#include <functional>

namespace game::testing {
namespace {

// Leaves skills empty, so a god made here gets its skill entries from the table rows at load, at
// level 0. Tests that need a level either fill skills themselves or buy it after loading.
MetaCharacterData SavedGod(std::string id, int level, int points) {
    MetaCharacterData god;
    god.id = std::move(id);
    god.level = level;
    god.skillPoints = points;
    return god;
}

// Each case passes one saved section through LoadGods and checks the repaired result. The cases
// run on the same fixture without BuildGods, so every load must fully replace what the case before
// it left.
TEST_F(GodsTest, LoadReconcilesTheSavedGodsWithTheTables) {
    struct Case {
        const char* name;
        std::function<MetaGameData()> saved;
        // The fixture comes in as a parameter because the lambdas capture nothing. Members used
        // here have to be public in GodsTest, since a test class derived from it cannot reach
        // protected ones through a GodsTest reference.
        std::function<void(GodsTest&)> check;
        const char* logged;  // a warning or error that must be logged; empty: none needed
    };
    const std::vector<Case> cases = {
        {"a table god missing from the save is appended at level 1",
         [] { return MetaGameData{3, {SavedGod("Boreas", 7, 4)}}; },
         [](GodsTest& t) {
             // An ASSERT inside a lambda ends only that lambda, so the loop still goes on to the
             // next case. Here it keeps the lines below from reading a second god that is not
             // there.
             ASSERT_EQ(t.gods->CharacterCount(), 2);
             // Saved gods keep their order and missing ones go to the end, so Boreas stays at 0
             // although a new game lists Aurora first.
             EXPECT_EQ(t.gods->GetCharacterByIndex(0)->id, "Boreas");
             EXPECT_EQ(t.gods->GetCharacterByIndex(1)->id, "Aurora");
             EXPECT_EQ(t.gods->GetCharacterByIndex(1)->level, 1);
             EXPECT_EQ(t.gods->GetCharacterByIndex(1)->skillPoints, 0);
             // The saved index 3 is past the end of a list of two gods, so the load falls back to
             // the first one.
             EXPECT_EQ(t.gods->CurrentIndex(), 0);
         },
         ""},
        {"a saved god missing from the table is dropped",
         [] { return MetaGameData{0, {SavedGod("Aurora", 2, 1), SavedGod("Zephyr", 9, 9)}}; },
         [](GodsTest& t) {
             // The count is still two: Zephyr goes, and Boreas, absent from this save, is added
             // from the table.
             EXPECT_EQ(t.gods->CharacterCount(), 2);
             int index = 0;
             EXPECT_FALSE(t.gods->TryGetCharacterIndexById("Zephyr", index));
         },
         "Zephyr"},
        {"a skill row without an entry gets one at level 0; an entry without a row goes",
         [] {
             MetaCharacterData god = SavedGod("Aurora", 3, 0);
             // Occult has no row in the default skill table, while Influence has one. The Occult
             // entry is dropped with its level, and Influence keeps level 1 and moves to the
             // front.
             god.skills = {{EMetaSkillType::Occult, 2, 0, false}, {EMetaSkillType::Influence, 1, 0, false}};
             return MetaGameData{0, {god}};
         },
         [](GodsTest& t) {
             const MetaCharacterData& god = *t.gods->GetCharacterByIndex(0);
             EXPECT_EQ(god.FindSkill(EMetaSkillType::Occult), nullptr);
             // One entry for each row is the rule the load restores, so code after it can look up
             // a skill of the table without creating it first.
             ASSERT_EQ(god.skills.size(), t.skills.GetData().size());
             EXPECT_EQ(god.skills.front().skillType, EMetaSkillType::Influence);
             EXPECT_EQ(god.skills.front().level, 1);
             EXPECT_EQ(god.FindSkill(EMetaSkillType::BetterUnit)->level, 0);
         },
         ""},
        {"a skill level above the top is lowered to MaxLevel + 1",
         [] {
             MetaCharacterData god = SavedGod("Aurora", 3, 0);
             // MaxLevel counts from 0: a skill with three ordinary levels has MaxLevel 2, so the
             // highest level a save may hold without an extra one is 3, and 9 is cut to that.
             god.skills = {{EMetaSkillType::Destruction, 9, 0, false}};
             return MetaGameData{0, {god}};
         },
         [](GodsTest& t) { EXPECT_EQ(t.Skill(0, EMetaSkillType::Destruction)->level, 3); },
         "lowered to 3"},
        {"a negative skill level becomes 0",
         [] {
             MetaCharacterData god = SavedGod("Aurora", 3, 0);
             god.skills = {{EMetaSkillType::Destruction, -4, 0, false}};
             return MetaGameData{0, {god}};
         },
         [](GodsTest& t) { EXPECT_EQ(t.Skill(0, EMetaSkillType::Destruction)->level, 0); },
         "-4"},
        {"negative points and levels are refused",
         [] { return MetaGameData{0, {SavedGod("Aurora", -2, -30)}}; },
         [](GodsTest& t) {
             // Both fields are repaired separately: the level goes to 1, the lowest a god has, and
             // the points go to 0. The log check looks only for the points value.
             EXPECT_EQ(t.gods->GetCharacterByIndex(0)->level, 1);
             EXPECT_EQ(t.gods->GetCharacterByIndex(0)->skillPoints, 0);
         },
         "-30"},
        {"a bought extra level whose row lost it becomes an ordinary level",
         [] {
             MetaCharacterData god = SavedGod("Aurora", 3, 0);
             // The save says level 1 plus a bought extra level, but the Destruction row offers no
             // extra one. The load turns it into an ordinary level, 1 + 1 = 2, and clears the
             // flag, so the player keeps what was bought.
             god.skills = {{EMetaSkillType::Destruction, 1, 0, true}};
             return MetaGameData{0, {god}};
         },
         [](GodsTest& t) {
             EXPECT_EQ(t.Skill(0, EMetaSkillType::Destruction)->level, 2);
             EXPECT_FALSE(t.Skill(0, EMetaSkillType::Destruction)->isExtraLevelBought);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture has to exist before LoadGods, because the messages looked for are written
        // during the load. A new one per case keeps an earlier case's warning from satisfying a
        // later check.
        engine::log::Capture log;
        LoadGods(c.saved());
        c.check(*this);
        // An empty text skips the log check altogether; it does not demand that the load stayed
        // silent.
        if (*c.logged != '\0') {
            const bool found = log.Contains(engine::log::Level::Warning, c.logged) ||
                               log.Contains(engine::log::Level::Error, c.logged);
            EXPECT_TRUE(found) << c.logged;
        }
    }
}

TEST_F(GodsTest, ANewGameAndANewTableGodGetEmptyCellMaps) {
    LoadGods();
    EXPECT_EQ(cells->Data().Keys(), (std::vector<std::string>{"Aurora", "Boreas"}));
    // A cells section that knows only Aurora stands for a save made before Boreas was in the
    // table. The load must add the missing key, or later lookups by god id would find no map for
    // Boreas.
    GridCellsData old;
    old.Add("Aurora", CharacterCells{});
    LoadGods(std::nullopt, old);
    EXPECT_EQ(cells->Data().Keys(), (std::vector<std::string>{"Aurora", "Boreas"}));
}

// The bonus is a percentage of the levels being added, not of the level reached, and a god gains
// one skill point for each level it really gains.
TEST_F(GodsTest, AddLevelForCharacterAddsItsPercentRoundedUpAndStopsAtTheTop) {
    struct Case {
        int start;
        int count;
        float percent;
        int level;
        int points;
    };
    // Traced: 10 levels at 25% give 2.5, rounded up to 3, so 1 + 13 = 14 with 13 points. From 45,
    // ten levels stop at 50 and pay only 5 points. 3 levels at 10% give 0.3, rounded up to 1, so 4
    // in total. A count of zero or below changes nothing, even with a bonus active.
    const std::vector<Case> cases = {
        {1, 10, 25.0f, 14, 13}, {45, 10, 0.0f, 50, 5}, {1, 3, 10.0f, 5, 4}, {1, 0, 50.0f, 1, 0}, {1, -3, 0.0f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.count << " at " << c.percent << "%");
        // The boosters outlive LoadGods, so the bonus of the case before must be removed here;
        // otherwise the 0% cases would still be raised by it.
        boosters->RemoveBooster("levels", true);
        if (c.percent > 0) {
            boosters->AddBooster(
                BoosterInitParams(EBoosterType::ADDITIONAL_CHARACTER_LEVELS_PERCENTS, -1, c.percent, "levels"));
        }
        LoadGods(MetaGameData{0, {SavedGod("Aurora", c.start, 0)}});
        gods->AddLevelForCharacter(0, c.count);
        EXPECT_EQ(gods->GetCharacterByIndex(0)->level, c.level);
        EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, c.points);
    }
}

TEST_F(GodsTest, SetLevelNeverLowersAndRefusesNegativeLevels) {
    LoadGods(MetaGameData{0, {SavedGod("Aurora", 10, 2)}});
    int raised = 0;
    auto connection = gods->CharacterLevelUp.Subscribe([&](const std::string&, int) { ++raised; });
    // A target below the current level leaves both level and points as they were, so points
    // already granted are not taken back.
    gods->SetLevelForCharacter(0, 4);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->level, 10);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 2);
    // Going from 10 to 12 grants one point per level gained: 2 held + 2 = 4.
    gods->SetLevelForCharacter(0, 12);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->level, 12);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 4);
    // Started only now, so the two errors counted below belong to the two refused calls, one for
    // the negative level and one for the negative points.
    engine::log::Capture log;
    gods->SetLevelForCharacter(0, -1);
    gods->SetSkillPointForCharacter(0, -5);
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 4);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(raised, 2);
}

TEST_F(GodsTest, OpeningIsOnceAndMarksTheGod) {
    LoadGods();
    int opened = 0;
    auto connection = gods->OnCharacterOpened.Subscribe([&](const std::string&) { ++opened; });
    // The second call finds the god already open and 7 is outside the list of two gods, so just
    // the first call may raise the event.
    gods->OpenCharacter(1);
    gods->OpenCharacter(1);
    gods->OpenCharacter(7);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(gods->CharacterIsOpened(1));
    EXPECT_TRUE(gods->IsCharacterIndication(1));
    EXPECT_TRUE(gods->IsLastCharacter("Boreas"));
    EXPECT_FALSE(gods->IsLastCharacter("Aurora"));
}

// For each skill type, buys level 1 with points and checks the one place where its effect shows:
// the cells, the grid, the Destruction flag, a folded skill value or a booster. The payment and
// the single SkillLevelChanged event are checked alike for all of them.
TEST_F(GodsTest, EachSkillTypeActsWhereItShould) {
    struct Case {
        EMetaSkillType type;
        std::function<void(GodsTest&)> check;
    };
    const std::vector<Case> cases = {
        {EMetaSkillType::Influence,
         [](GodsTest& t) {
             EXPECT_EQ(t.cells->CellCount("Aurora"), 1);
             EXPECT_EQ(t.cells->GetCellOwner({0, 0}), "Aurora");
             EXPECT_EQ(t.cells->GetCellSkillLevel({0, 0}, EMetaSkillType::Influence), 1);
         }},
        {EMetaSkillType::Perfection,
         [](GodsTest& t) { EXPECT_EQ(t.cells->GetCellSkillLevel({5, 5}, EMetaSkillType::Perfection), 1); }},
        {EMetaSkillType::Favor, [](GodsTest& t) { EXPECT_EQ(t.grid->upgrades, 1); }},
        {EMetaSkillType::Destruction, [](GodsTest& t) { EXPECT_TRUE(t.gods->IsDestructionAvailable()); }},
        {EMetaSkillType::UnitSale,
         [](GodsTest& t) {
             // Aurora at 0.9, Boreas at level 0 with 1.0.
             EXPECT_FLOAT_EQ(t.gods->GetSkillValue(EMetaSkillType::UnitSale, 1.0f, SumFunctions::Multiply()), 0.9f);
         }},
        {EMetaSkillType::MergeCrystal,
         [](GodsTest& t) {
             EXPECT_FLOAT_EQ(t.gods->GetSkillValue(EMetaSkillType::MergeCrystal, 0.0f, SumFunctions::Sum()), 0.1f);
         }},
        {EMetaSkillType::IncomeMultiplier,
         [](GodsTest& t) {
             // The id joins the skill type and the god, so this finds Aurora's own booster; the
             // product below also includes the one of Boreas, still at 1.0.
             const Booster* booster = t.boosters->GetBoosterBy("MetaSkillIncomeMultiplier_Aurora", false);
             ASSERT_NE(booster, nullptr);
             EXPECT_EQ(booster->Type(), EBoosterType::Income);
             EXPECT_FLOAT_EQ(t.boosters->SumBoosterValues(EBoosterType::Income, 1.0f, SumFunctions::Multiply()),
                             1.2f * 1.0f);
         }},
        {EMetaSkillType::BetterUnit,
         [](GodsTest& t) {
             // A sum starting from 0 gives 1.0 only if Aurora's level 1 adds 1 and Boreas, at
             // level 0, adds nothing.
             EXPECT_FLOAT_EQ(t.boosters->SumBoosterValues(EBoosterType::Box, 0.0f, SumFunctions::Sum()), 1.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumUtils<EMetaSkillType>::NameOf(c.type)));
        BuildGods();
        GridCellsData saved;
        saved.Add("Aurora", CharacterCells{});
        // The cell has an Influence level but no Perfection level, so the Perfection case proves
        // that buying the skill also writes its level into cells owned before the purchase.
        saved.Find("Aurora")->Add(Int2{5, 5}, CellSkillLevels{{EMetaSkillType::Influence, 1}});
        saved.Add("Boreas", CharacterCells{});
        // Influence loads without a cells section: its check wants exactly one cell, the first
        // free one at 0,0, and the saved cell at 5,5 would make the count 2.
        LoadGods(MetaGameData{0, {SavedGod("Aurora", 5, 10)}}, c.type == EMetaSkillType::Influence
                                                                    ? std::optional<GridCellsData>()
                                                                    : std::optional<GridCellsData>(saved));
        int changed = 0;
        auto connection = gods->SkillLevelChanged.Subscribe([&](const std::string&, EMetaSkillType, int) { ++changed; });
        // The price is read from the table instead of being written here, so the case stays right
        // when the fixture's costs change, as long as the first level costs no more than the 10
        // points given.
        const int cost = skills.GetByType(c.type)->levelCosts[0];
        ASSERT_TRUE(gods->TryUpgradeSkill(c.type, cost));
        EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 10 - cost);
        EXPECT_EQ(changed, 1);
        c.check(*this);
    }
}

// These skills carry levels, costs and texts only: buying one spends the
// points and announces the level like any other skill, and leaves the cells,
// the grid, the boosters, the Destruction flag and the folded values alone.
TEST_F(GodsTest, LevelOnlySkillsAreBoughtButChangeNothingElse) {
    const std::vector<EMetaSkillType> levelOnly = {
        EMetaSkillType::Endowment,    EMetaSkillType::Patronage,   EMetaSkillType::Condescension,
        EMetaSkillType::Remuneration, EMetaSkillType::Retribution, EMetaSkillType::Shamanism,
        EMetaSkillType::Occult,
    };
    for (const EMetaSkillType type : levelOnly) {
        SCOPED_TRACE(std::string(EnumUtils<EMetaSkillType>::NameOf(type)));
        BuildGods();
        // Must come after BuildGods and before LoadGods, which makes the skill entries from these
        // rows. The Destruction, UnitSale and MergeCrystal rows are there so that the checks at
        // the end read real level 0 bonuses, 1 and 0, and not the result of a missing row.
        FillTable(skills,
                  kSkillHeader +
                      SkillRow(EMetaSkillType::Destruction, "5/10/20", "0/1/2/3") + "\n" +
                      SkillRow(EMetaSkillType::UnitSale, "1/1", "1/0.9/0.8") + "\n" +
                      SkillRow(EMetaSkillType::MergeCrystal, "1/1", "0/0.1/0.2") + "\n" +
                      SkillRow(type, "2/4/6", "0/1/2/3") + "\n");
        LoadGods(MetaGameData{0, {SavedGod("Aurora", 5, 10)}});
        // Counted after the load, because loading itself registers boosters for the gods; only a
        // change caused by the purchase may show up.
        const std::size_t boostersBefore = boosters->GetBoostersCount();
        int changed = 0;
        auto connection = gods->SkillLevelChanged.Subscribe([&](const std::string&, EMetaSkillType t, int level) {
            ++changed;
            EXPECT_EQ(t, type);
            EXPECT_EQ(level, 1);
        });

        ASSERT_TRUE(gods->TryUpgradeSkill(type, 2));

        EXPECT_EQ(Skill(0, type)->level, 1);
        // The first cost of the row 2/4/6 is 2, so 10 points leave 8.
        EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 8);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(cells->CellCount("Aurora"), 0);
        EXPECT_EQ(grid->upgrades, 0);
        EXPECT_EQ(boosters->GetBoostersCount(), boostersBefore);
        EXPECT_FALSE(gods->IsDestructionAvailable());
        EXPECT_FLOAT_EQ(gods->GetSkillValue(EMetaSkillType::UnitSale, 1.0f, SumFunctions::Multiply()), 1.0f);
        EXPECT_FLOAT_EQ(gods->GetSkillValue(EMetaSkillType::MergeCrystal, 0.0f, SumFunctions::Sum()), 0.0f);
    }
}

TEST_F(GodsTest, SkillBoostersAreNamedByTypeAndGodAndFollowTheLevel) {
    struct Case {
        EMetaSkillType type;
        std::optional<EBoosterType> booster;
    };
    const std::vector<Case> cases = {
        {EMetaSkillType::BetterUnit, EBoosterType::Box},
        {EMetaSkillType::IncomeMultiplier, EBoosterType::Income},
        {EMetaSkillType::CharacterXpMultiplier, EBoosterType::MetaExperience},
        {EMetaSkillType::SpawnBallTime, EBoosterType::SpawnTimer},
        {EMetaSkillType::GiftBoxChance, EBoosterType::GiftBoxChance},
        {EMetaSkillType::DamageBase, EBoosterType::EvilSpiritDamage},
        {EMetaSkillType::DamageMult, EBoosterType::EvilSpiritDamageMultiplier},
        {EMetaSkillType::Influence, std::nullopt},
        {EMetaSkillType::UnitSale, std::nullopt},
    };
    for (const Case& c : cases) {
        // An empty result means the skill has no booster: Influence acts through the cells, and
        // UnitSale is read through GetSkillValue.
        EXPECT_EQ(SkillBoosters::BoosterTypeOf(c.type), c.booster);
    }
    EXPECT_EQ(SkillBoosters::BoosterId(EMetaSkillType::SpawnBallTime, "Aurora"), "MetaSkillSpawnBallTime_Aurora");

    LoadGods();
    // Every god holds its booster from the start, at the bonus of level 0.
    for (const char* god : {"MetaSkillIncomeMultiplier_Aurora", "MetaSkillIncomeMultiplier_Boreas"}) {
        const Booster* booster = boosters->GetBoosterBy(god, false);
        ASSERT_NE(booster, nullptr) << god;
        EXPECT_FLOAT_EQ(booster->Value(), 1.0f);
    }
    gods->SetSkillPointForCharacter(0, 10);
    // Three ordinary levels at 1 point each take 3 of the 10 points, so the refusal of the fourth
    // comes from the level limit and not from a lack of points.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::IncomeMultiplier, 1));
    EXPECT_FALSE(gods->TryUpgradeSkill(EMetaSkillType::IncomeMultiplier, 1)) << "the ordinary levels end at 3";
    gods->BuySkillExtraLevel(EMetaSkillType::IncomeMultiplier, "Aurora", std::nullopt);
    // Three ordinary levels and the extra one count together as level 4, whose bonus in the row is
    // 1.8.
    EXPECT_FLOAT_EQ(boosters->GetBoosterBy("MetaSkillIncomeMultiplier_Aurora", false)->Value(), 1.8f);
    // A reset keeps the extra level: the booster stays at the bonus of level 1.
    EXPECT_EQ(gods->ResetSkill(EMetaSkillType::IncomeMultiplier, "Aurora"), 3);
    EXPECT_FLOAT_EQ(boosters->GetBoosterBy("MetaSkillIncomeMultiplier_Aurora", false)->Value(), 1.2f);
    // One booster per god remains after three upgrades, the extra level and the reset. A changed
    // level has to replace the old booster, since a leftover one would be multiplied into the
    // income again.
    EXPECT_EQ(boosters->GetBoostersBy(EBoosterType::Income, false).size(), 2u);
}

// Influence needs a free cell, and the three ways to buy it must find that out before they take
// anything. A check made after paying would cost the player points or the extra level for nothing.
TEST_F(GodsTest, InfluenceWithoutAFreeCellChargesNothing) {
    struct Case {
        const char* name;
        std::function<bool(GodsTest&)> buy;
    };
    const std::vector<Case> cases = {
        {"with points", [](GodsTest& t) { return t.gods->TryUpgradeSkill(EMetaSkillType::Influence, 1); }},
        {"after crystals", [](GodsTest& t) { return t.gods->OnSkillUpgradeBought(EMetaSkillType::Influence, "Aurora"); }},
        {"the extra level", [](GodsTest& t) { return t.gods->OnBuyExtraLevelBought(EMetaSkillType::Influence); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildGods();
        // The whole grid is one cell and the saved section below gives it to Boreas, so nothing is
        // free for Aurora, who has points enough for the purchase.
        grid->coords = {{0, 0}};
        GridCellsData saved;
        saved.Add("Boreas", CharacterCells{});
        saved.Find("Boreas")->Add(Int2{0, 0}, CellSkillLevels{{EMetaSkillType::Influence, 1}});
        LoadGods(MetaGameData{0, {SavedGod("Aurora", 5, 4)}}, saved);
        EXPECT_FALSE(gods->CanBlessNewCell());
        engine::log::Capture log;
        EXPECT_FALSE(c.buy(*this));
        EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 4);
        EXPECT_EQ(Skill(0, EMetaSkillType::Influence)->level, 0);
        EXPECT_FALSE(Skill(0, EMetaSkillType::Influence)->isExtraLevelBought);
        EXPECT_EQ(cells->GetCellOwner({0, 0}), "Boreas");
        EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "No free cell"));
    }
}

TEST_F(GodsTest, UpgradingInfluenceTwiceBlessesTwoCellsWithThePerfectionLevel) {
    LoadGods(MetaGameData{0, {SavedGod("Aurora", 5, 20)}});
    // Perfection is bought before Aurora owns a cell, so its level can reach the cells only if
    // blessing copies the god's current level into them.
    ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::Perfection, 1));
    ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::Influence, 1));
    ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::Influence, 2));
    EXPECT_EQ(cells->CellCount("Aurora"), 2);
    EXPECT_EQ(cells->GetCellSkillLevel({0, 0}, EMetaSkillType::Influence), 1);
    // A cell stores the Influence level at which it was blessed: the first purchase marks 0,0 with
    // 1, the second marks 1,0 with 2 and leaves the first cell alone.
    EXPECT_EQ(cells->GetCellSkillLevel({1, 0}, EMetaSkillType::Influence), 2);
    EXPECT_EQ(cells->GetCellSkillLevel({0, 0}, EMetaSkillType::Perfection), 1);
    EXPECT_EQ(cells->GetCellSkillLevel({1, 0}, EMetaSkillType::Perfection), 1);
    // Perfection 1, Influence 1 and Influence 2 add up to 4 spent points.
    EXPECT_EQ(gods->PointsSpentQuantityForCurrentGod(), 4);
}

// Resetting a god frees its cells, and the cells of the other gods then move up to the first
// places of the grid in order, so no gaps remain.
TEST_F(GodsTest, TheGodResetRefundsItsPointsAndRepacksTheOthersCells) {
    struct Case {
        const char* name;
        std::vector<Int2> grid;
        std::vector<Int2> expected;  // Boreas's cells after the reset
    };
    const std::vector<Case> cases = {
        {"a large grid", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"a grid of two cells drops the third blessing", {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
        {"no grid walks rows of four", {}, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildGods();
        GridCellsData saved;
        saved.Add("Aurora", CharacterCells{});
        saved.Find("Aurora")->Add(Int2{0, 0}, CellSkillLevels{{EMetaSkillType::Influence, 1}});
        saved.Add("Boreas", CharacterCells{});
        for (Int2 cell : {Int2{3, 2}, Int2{1, 0}, Int2{2, 2}}) {
            // The three cells are scattered and leave 0,0 to Aurora. Boreas can end up on 0,0 only
            // if Aurora's cell is freed before the others are packed.
            saved.Find("Boreas")->Add(cell, CellSkillLevels{{EMetaSkillType::Influence, 1}});
        }
        MetaCharacterData aurora = SavedGod("Aurora", 5, 1);
        aurora.skills = {{EMetaSkillType::Destruction, 2, 0, false}, {EMetaSkillType::Influence, 1, 0, false}};
        LoadGods(MetaGameData{0, {aurora}}, saved);
        // Set after the load, so the case's grid is met by the reset and not by the loading of
        // cells such as 3,2 that lie outside it.
        grid->coords = c.grid;
        gods->ResetCurrentGod();
        // 1 point was held, Destruction at level 2 gives back 5 + 10 = 15, and Influence at level
        // 1 gives back 1, together 17.
        EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 1 + 15 + 1);
        EXPECT_EQ(Skill(0, EMetaSkillType::Destruction)->level, 0);
        EXPECT_EQ(cells->CellCount("Aurora"), 0);
        std::vector<Int2> boreas = cells->Data().Find("Boreas")->Keys();
        // Only the set of cells matters here, not the order in which the map holds them, so they
        // are sorted before the comparison.
        std::sort(boreas.begin(), boreas.end());
        EXPECT_EQ(boreas, c.expected);
    }
}

TEST_F(GodsTest, MoveCellReplacesTheTargetAndFreesTheSource) {
    GridCellsData saved;
    saved.Add("Aurora", CharacterCells{});
    saved.Find("Aurora")->Add(Int2{0, 0}, CellSkillLevels{{EMetaSkillType::Influence, 2}});
    saved.Add("Boreas", CharacterCells{});
    saved.Find("Boreas")->Add(Int2{1, 0}, CellSkillLevels{{EMetaSkillType::Influence, 1}});
    LoadGods(std::nullopt, saved);
    cells->MoveCell({0, 0}, {1, 0});
    EXPECT_FALSE(cells->IsCellOwned({0, 0}));
    EXPECT_EQ(cells->GetCellOwner({1, 0}), "Aurora");
    // An owned cell that lacks a skill reads as level 0, while a cell without an owner, as on the
    // next line, gives no value. Callers can tell the two apart.
    EXPECT_EQ(cells->GetCellSkillLevel({1, 0}, EMetaSkillType::Perfection), 0);
    EXPECT_EQ(cells->GetCellSkillLevel({7, 7}, EMetaSkillType::Perfection), std::nullopt);
}

TEST_F(GodsTest, TheSectionsSurviveASaveAndALoad) {
    LoadGods(MetaGameData{0, {SavedGod("Aurora", 5, 20)}});
    gods->OpenCharacter(0);
    ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::Influence, 1));
    // Bought after Influence, so the level has to be written into the cell that is already owned,
    // and from there into the saved section.
    ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::Perfection, 1));
    const MetaGameData savedGods = SavedGods();
    const GridCellsData savedCells = SavedCells();
    const engine::json::Json section = engine::json::ToJson(savedCells);
    ASSERT_TRUE(section.contains("list"));
    EXPECT_EQ(section["list"][0]["key"], "Aurora");
    // Cells are keyed by a coordinate, and JSON object keys can only be strings. The map is
    // therefore written as a list of key and value pairs, for the gods and for the cells inside
    // each.
    EXPECT_EQ(section["list"][0]["value"]["list"][0]["key"], engine::json::Json({{"x", 0}, {"y", 0}}));

    // The gods are built anew, so what is read after the load can come only from the two sections.
    BuildGods();
    LoadGods(savedGods, savedCells);
    EXPECT_TRUE(gods->CharacterIsOpened(0));
    EXPECT_EQ(Skill(0, EMetaSkillType::Influence)->level, 1);
    EXPECT_EQ(cells->GetCellSkillLevel({0, 0}, EMetaSkillType::Perfection), 1);
    // 20 points less 1 for Influence and 1 for Perfection; loading must not charge for the levels
    // or refund them.
    EXPECT_EQ(gods->GetCharacterByIndex(0)->skillPoints, 18);
}

TEST_F(GodsTest, CrystalPricesAndViews) {
    // IncomeMultiplier: 4 costs with an extra level, crystals 10 + 2.5 per level.
    LoadGods();
    // The price is that of the level to be bought, one above the argument: for 3 it is 10 + 2.5 *
    // 4 = 20, and for 0 it is 10 + 2.5 = 12.5, which comes out as 12.
    EXPECT_EQ(gods->GetSkillCrytalPrice(EMetaSkillType::IncomeMultiplier, 3), 20);
    EXPECT_EQ(gods->GetSkillCrytalPrice(EMetaSkillType::IncomeMultiplier, 0), 12);
    gods->SetSkillPointForCharacter(0, 10);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(gods->TryUpgradeSkill(EMetaSkillType::IncomeMultiplier, 1));
    remote.longs["add_skill_crystal"] = 1;
    const std::optional<SkillViewData> view = gods->GetSkillViewData(EMetaSkillType::IncomeMultiplier, "Aurora");
    ASSERT_TRUE(view.has_value());
    // MaxLevel counts from 0, so Level 3 is already past it: the ordinary levels are used up, the
    // next one is the extra level, and UpgradeCost is 0 although the row has a fourth cost.
    EXPECT_EQ(view->MaxLevel, 2);
    EXPECT_EQ(view->Level, 3);
    EXPECT_TRUE(view->IsExtraLevel);
    EXPECT_EQ(view->UpgradeCost, 0);
    EXPECT_TRUE(view->IsExtraLevelAvailable);
    EXPECT_TRUE(view->IsLocked) << "Aurora is not opened";
    EXPECT_EQ(gods->GetCurrentSkills(0).size(), skills.GetData().size());
}

}  // namespace
}  // namespace game::testing
