/*
 * Checks the weighted draw of loot chests by trying every random number instead of sampling. A
 * helper sums a table's weights, scripts each number below that sum once and counts the ids drawn,
 * so the counts must equal the weights exactly and no tolerance is needed. The same check runs
 * over small written-out tables and over the shipped one. Further tests cover the order of the
 * draws, input that draws nothing and repeated ids.
 */
#include "monetization/chests/LootChestDraw.h"

#include "engine/log/Log.h"
#include "engine/random/ScriptedRandom.h"
#include "loot/ShippedLoot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game::testing {
namespace {

struct DrawCase {
    const char* name;
    std::vector<LootChestChance> table;
    // How often each id comes when every number below the total is drawn once.
    std::map<std::string, int> shares;
};

// Every draw r from 0 to the total weight (excluded), once each.
std::map<std::string, int> DrawEveryNumber(const std::vector<LootChestChance>& table) {
    int total = 0;
    for (const LootChestChance& chance : table) total += static_cast<int>(chance.weight);
    engine::ScriptedRandom random;
    for (int r = 0; r < total; ++r) random.PushInt(r);
    std::map<std::string, int> shares;
    for (const std::string& id : DrawLootChest(table, total, random)) ++shares[id];
    EXPECT_TRUE(random.Exhausted());
    return shares;
}

const DrawCase kCases[] = {
    {"equal weights share alike", {{"A", 1}, {"B", 1}}, {{"A", 1}, {"B", 1}}},
    {"a zero weight first is never drawn", {{"A", 0}, {"B", 5}}, {{"B", 5}}},
    {"a zero weight last is never drawn", {{"A", 3}, {"B", 0}}, {{"A", 3}}},
    {"uneven weights", {{"A", 3}, {"B", 1}, {"C", 2}}, {{"A", 3}, {"B", 1}, {"C", 2}}},
    {"one entry", {{"A", 4}}, {{"A", 4}}},
};

TEST(LootChestDrawTest, EveryEntryIsDrawnInTheShareOfItsWeight) {
    for (const DrawCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The maps are compared whole, so an id missing from the shares, such as one of weight 0,
        // must not come even once.
        EXPECT_EQ(DrawEveryNumber(c.table), c.shares);
    }
}

TEST(LootChestDrawTest, TheShippedTableGivesEveryLootItemItsWeight) {
    std::vector<LootChestChance> table;
    std::map<std::string, int> weights;
    for (const auto& [id, weight] : ShippedLootChances()) {
        table.push_back({id, weight});
        weights[id] = static_cast<int>(weight);
    }
    EXPECT_EQ(DrawEveryNumber(table), weights);
}

TEST(LootChestDrawTest, TheDrawsComeInTheirOrderAndAnEmptyTableDrawsNothing) {
    engine::ScriptedRandom random;
    random.PushInts({5, 0, 3});
    // A covers the numbers 0 to 2 and B covers 3 to 5, so 5, 0 and 3 give B, A, B. The 3 is the
    // first number past A's share.
    EXPECT_EQ(DrawLootChest({{"A", 3}, {"B", 3}}, 3, random), (std::vector<std::string>{"B", "A", "B"}));

    // No numbers are scripted, as an empty table, weights adding up to zero and a count of zero
    // all give an empty result.
    engine::ScriptedRandom untouched;
    EXPECT_TRUE(DrawLootChest({}, 10, untouched).empty());
    EXPECT_TRUE(DrawLootChest({{"A", 0}, {"B", 0}}, 10, untouched).empty());
    EXPECT_TRUE(DrawLootChest({{"A", 1}}, 0, untouched).empty());
}

TEST(LootChestDrawTest, AnIdListedTwiceKeepsItsFirstWeight) {
    engine::log::Capture capture;
    const std::vector<LootChestChance> table = LootChestTable({{"A", 2}, {"B", 1}, {"A", 7}});
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].id, "A");
    EXPECT_EQ(table[0].weight, 2u);
    EXPECT_EQ(table[1].id, "B");
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "lists \"A\" twice"));
}

}  // namespace
}  // namespace game::testing
