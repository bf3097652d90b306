#include "engine/log/Log.h"
#include "engine/time/Calendar.h"
#include "tests/gods/altar/AltarTestSupport.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using AltarOrderGenerationTest = AltarTest;

// What an order asks and how long its ritual takes, for a new player (the
// first rituals are cheaper and shorter) and for a grown one.
TEST_F(AltarOrderGenerationTest, OrdersAskMoreAsTheGodsGrow) {
    struct Case {
        const char* name;
        int rituals;
        int goddessLevel;
        int spawnLevel;
        int income;
        int regularDoll, specialDoll, regularSkulls, specialSkulls, duration;
    };
    // Regular offsets 1/2/3/4/5 from goddess sums 0/30/90/180/270, special 3/4/5/6/7.
    const Case cases[] = {
        {"new player", 0, 1, 0, 10, 0 + 1 + 1 - 1, 0 + 1 + 3 - 1, 20, 40, 150},
        {"third ritual", 2, 1, 0, 10, 1, 3, 20, 40, 150},
        {"grown", 10, 31, 2, 1000, 2 + 1 + 2, 2 + 1 + 4, 30, 50, 300},
        {"far grown", 40, 95, 6, 50000, 6 + 1 + 3, 6 + 1 + 5, 30, 50, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gods->SetLevelForCharacter(0, c.goddessLevel);
        field.spawnLevel = c.spawnLevel;
        field.income = c.income;
        RitualAltarData saved;
        saved.numberOfCompletedRituals = c.rituals;
        saved.indexOfDayInLastRegularOrder = 1;
        NewAltar(saved);
        EXPECT_EQ(altar->GetGoddessLevelsSum(), c.goddessLevel - (c.goddessLevel == 1 ? 1 : 0));
        const RitualAltarOrder& regular = *altar->RegularOrder();
        const RitualAltarOrder& special = *altar->SpecialOrder();
        EXPECT_EQ(regular.AskedUnitLevel(), c.regularDoll);
        EXPECT_EQ(special.AskedUnitLevel(), c.specialDoll);
        EXPECT_EQ(regular.AskedSkulls(), c.regularSkulls);
        EXPECT_EQ(special.AskedSkulls(), c.specialSkulls);
        EXPECT_EQ(regular.GetTimeDurationSec(), c.duration);
        EXPECT_EQ(special.GetTimeDurationSec(), c.duration);
        EXPECT_EQ(regular.GetCost(), engine::LargeNumber(c.income * 60));
        EXPECT_EQ(special.GetCost(), engine::LargeNumber(c.income * 300));
        ASSERT_EQ(regular.GetOrder().size(), 2u);
        EXPECT_EQ(regular.GetOrder()[0].goodName, EGoodName::Unit);
        EXPECT_EQ(regular.GetOrder()[1].goodName, EGoodName::Skulls);
        EXPECT_TRUE(special.HasLifeTime());
        EXPECT_FALSE(regular.HasLifeTime());
        ASSERT_EQ(special.GetReward().size(), 2u);
        EXPECT_EQ(special.GetReward()[1].addingLevelsNumber, 10);
        EXPECT_EQ(regular.GetReward().back().addingLevelsNumber, 2);
        EXPECT_EQ(regular.GetBonus().goodName, EGoodName::Loot);
    }
}

// Sums of goddess levels and the offset pairs they pick.
TEST_F(AltarOrderGenerationTest, OffsetsFollowTheGoddessLevelsSum) {
    const OrderUnitLevelOffsetData low{{{0, 1}, {20, 2}}};
    const OrderUnitLevelOffsetData high{{{10, 1}, {20, 2}}};
    struct Case {
        const OrderUnitLevelOffsetData* pairs;
        int sum;
        int offset;
    };
    const Case cases[] = {{&low, 19, 1}, {&low, 20, 2}, {&low, 500, 2}, {&high, 5, 2}, {&high, 10, 1}};
    for (const Case& c : cases) EXPECT_EQ(c.pairs->GetOffsetByLevel(c.sum), c.offset) << c.sum;
    EXPECT_EQ(OrderUnitLevelOffsetData{}.GetOffsetByLevel(3), 0);

    for (int i = 0; i < gods->CharacterCount(); ++i) gods->SetLevelForCharacter(i, 1);
    gods->SetLevelForCharacter(1, 5);
    gods->SetLevelForCharacter(2, 99);
    NewAltar();
    EXPECT_EQ(altar->GetGoddessLevelsSum(), 5 + 100) << "level 1 adds 0, level 99 adds 100";
}

// No income, a spawner making nothing and offsets far below: the doll is
// still of level 1, the skulls are never negative and the gold is 0.
TEST_F(AltarOrderGenerationTest, OrdersStayFillable) {
    field.income = 0;
    field.spawnLevel = 0;
    settings.skullsOffsetInFirstRituals = -100;
    remote.texts["regular_order_unit_level_offset_grow_levels"] = R"({"levels":[{"goddessLevel":0,"offset":-9}]})";
    NewAltar();
    EXPECT_EQ(altar->RegularOrder()->AskedUnitLevel(), 1);
    EXPECT_EQ(altar->RegularOrder()->AskedSkulls(), 0);
    EXPECT_EQ(altar->RegularOrder()->GetCost(), engine::LargeNumber(0));

    // A spawner near the top of the chain: the doll asked is the top doll.
    field.spawnLevel = 44;
    field.maxLevel = 45;
    NewAltar();
    EXPECT_EQ(altar->SpecialOrder()->AskedUnitLevel(), 45);
}

// An offsets text that is empty or unreadable: the built-in pairs, with a warning.
TEST_F(AltarOrderGenerationTest, UnreadableOffsetsFallBackToTheBuiltInPairs) {
    for (const std::string text : {"", "{not json", R"({"levels":[]})", R"({"levels":[{"offset":"x"}]})"}) {
        SCOPED_TRACE(text);
        remote.texts["special_order_unit_level_offset_grow_levels"] = text;
        engine::log::Capture log;
        const OrderUnitLevelOffsetData data = settings.SpecialOrderUnitLevels(&remote);
        EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "special_order_unit_level_offset_grow_levels"));
        ASSERT_FALSE(data.levels.empty());
        EXPECT_EQ(data.GetOffsetByLevel(0), 3);
    }
}

// Loot: a regular order pays loot only for the first orders of a day; the
// special order pays the loot the artifacts lack most, when two or more lack.
TEST_F(AltarOrderGenerationTest, LootRewardsFollowTheDayAndTheArtifacts) {
    RitualAltarData saved;
    saved.indexOfDayInLastRegularOrder = 1;
    saved.numberOfCompletedRegularOrdersInDay = 2;
    NewAltar(saved);
    ASSERT_EQ(altar->RegularOrder()->GetReward().size(), 1u) << "only the goddess levels";

    loot.needs = {{"Feather", 5}, {"Bone", 12}, {"Candle", 3}};
    loot.owned = {{"Bone", 2}};
    random.PushInt(10);
    EXPECT_EQ(altar->GetPriorityLoot().id, "Bone") << "10 missing, the most";
    random.PushInt(50);
    EXPECT_EQ(altar->GetPriorityLoot().id, "Feather") << "a draw above 49 takes the second";
    loot.needs = {{"Feather", 5}};
    EXPECT_EQ(altar->GetPriorityLoot().id, "Common") << "one kind missing: a random ordinary loot";

    settings.regilarOrder.minLoot = 3;
    settings.regilarOrder.maxLoot = 3;
    saved.numberOfCompletedRegularOrdersInDay = 0;
    NewAltar(saved);
    ASSERT_EQ(altar->RegularOrder()->GetReward().size(), 2u);
    EXPECT_EQ(altar->RegularOrder()->GetReward()[0].lootQuantity, 3u);
}

// A new calendar day at load: the day's count restarts and the regular
// order's reward is drawn again, also while its ritual runs.
TEST_F(AltarOrderGenerationTest, ANewDayRedrawsTheRegularReward) {
    NewAltar();
    RitualAltarService::OrderPtr order = altar->RegularOrder();
    Afford(*order);
    ASSERT_TRUE(altar->StartOrder(order));
    RitualAltarData saved = Saved();
    saved.numberOfCompletedRegularOrdersInDay = 2;
    saved.regularOrder->_reward.resize(1);  // the levels only, as after two orders that day

    NewAltar(saved);
    EXPECT_EQ(altar->RegularOrder()->GetReward().size(), 1u) << "the same day changes nothing";
    EXPECT_EQ(altar->GetData().numberOfCompletedRegularOrdersInDay, 2);

    clock.Advance(24 * 3600.0);
    NewAltar(saved);
    EXPECT_EQ(altar->GetData().numberOfCompletedRegularOrdersInDay, 0);
    const engine::CivilTime now = engine::CivilFromTicks(clock.LocalNowTicks());
    EXPECT_EQ(altar->GetData().indexOfDayInLastRegularOrder,
              engine::DaysFromCivil(now.year, now.month, now.day) - engine::DaysFromCivil(now.year, 1, 1) + 1);
    ASSERT_EQ(altar->RegularOrder()->GetReward().size(), 2u) << "loot again";
    EXPECT_TRUE(altar->RegularOrder()->IsStarted()) << "the running ritual keeps running";
}

// The section keeps its keys in order, an order's underscore keys in order,
// and survives a round trip; a section lacking its orders gets new ones.
TEST_F(AltarOrderGenerationTest, TheSectionKeepsItsFieldsAndMakesWhatIsMissing) {
    NewAltar();
    const engine::json::Json json = engine::json::ToJson(altar->GetSectionData());
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"isPremium", "indexCurrentGodness", "numberOfCompletedRituals",
                                              "numberOfCompletedRitualsForReward", "rewardForNumberOfRituals",
                                              "regularOrder", "specialOrder", "numberOfCompletedRegularOrdersInDay",
                                              "indexOfDayInLastRegularOrder"}));
    std::vector<std::string> orderKeys;
    for (auto it = json["regularOrder"].begin(); it != json["regularOrder"].end(); ++it) orderKeys.push_back(it.key());
    EXPECT_EQ(orderKeys.front(), "_cost");
    EXPECT_EQ(orderKeys.back(), "_isCooldown");
    EXPECT_EQ(orderKeys.size(), 15u);
    EXPECT_TRUE(json["regularOrder"]["_cost"].contains("coefficient"));

    RitualAltarData saved = Saved();
    saved.regularOrder.reset();
    saved.rewardForNumberOfRituals.reset();
    saved.numberOfCompletedRituals = -4;
    engine::log::Capture log;
    NewAltar(saved);
    EXPECT_NE(altar->RegularOrder(), nullptr);
    EXPECT_NE(altar->RewardForNumberOfRituals(), nullptr);
    EXPECT_EQ(altar->GetData().numberOfCompletedRituals, 0);
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "-4"));
}

}  // namespace
}  // namespace game::testing
