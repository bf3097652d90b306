#include "tests/loot/LootTestSupport.h"

#include "engine/log/Log.h"
#include "engine/random/SystemRandom.h"

#include <gtest/gtest.h>

#include <map>

namespace game::testing {
namespace {

using engine::log::Level;

// Over a fixed seed the draws of each kind follow the weights of that
// kind's pool (within 2 points of share) and never leave it.
TEST_F(LootTest, DrawsFollowTheWeightsOfTheirKind) {
    engine::SystemRandom seeded(1234);
    LootGenerator draws(*list, seeded, generator->ChancesDictionary());
    struct Case {
        ELootType type;
        std::map<std::string, double> shares;
    };
    const Case cases[] = {
        {ELootType::Ordinary, {{"candle", 0.5}, {"needle", 0.3}, {"thread", 0.2}}},
        {ELootType::Rare, {{"rune", 0.8}, {"eye", 0.2}}},
    };
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        std::map<std::string, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            const auto id = draws.GenerateRandomLootId(c.type);
            ASSERT_TRUE(id.has_value());
            ++counts[*id];
        }
        for (const auto& [id, count] : counts) {
            ASSERT_TRUE(c.shares.contains(id)) << id << " is outside its pool";
            EXPECT_NEAR(count / static_cast<double>(kDraws), c.shares.at(id), 0.02) << id;
        }
    }
}

// The edges of one draw: a random value of exactly 0 or 1 stays within the
// kind's pool, a weight of 0 is never drawn, and a kind that cannot draw
// anything gives nothing with a logged error.
TEST_F(LootTest, DrawEdgesStayInThePool) {
    struct Case {
        const char* what;
        std::vector<LootGenerator::Chance> chances;
        ELootType type;
        float u;
        std::optional<std::string> expected;
        const char* error;
    };
    const std::vector<LootGenerator::Chance> zeroLast{{"candle", 5}, {"needle", 0}, {"rune", 3}};
    const Case cases[] = {
        {"u = 0", zeroLast, ELootType::Ordinary, 0.0f, "candle", nullptr},
        {"u = 1 keeps the ordinary pool", zeroLast, ELootType::Ordinary, 1.0f, "candle", nullptr},
        {"u = 1 of the rare pool", zeroLast, ELootType::Rare, 1.0f, "rune", nullptr},
        {"weight 0 is never drawn", {{"candle", 0}, {"needle", 4}}, ELootType::Ordinary, 0.0f, "needle", nullptr},
        {"a pool of weights 0", {{"candle", 0}, {"rune", 2}}, ELootType::Ordinary, 0.5f, std::nullopt, "Ordinary"},
        {"a kind missing from the table", {{"candle", 2}}, ELootType::Rare, 0.5f, std::nullopt, "Rare"},
    };
    for (const Case& c : cases) {
        LootGenerator draws(*list, random, c.chances);
        if (c.expected) random.PushFloat(c.u);
        engine::log::Capture capture;
        EXPECT_EQ(draws.GenerateRandomLootId(c.type), c.expected) << c.what;
        if (c.error != nullptr) {
            EXPECT_TRUE(capture.Contains(Level::Error, c.error)) << c.what;
        }
    }
    LootList ordinaryOnly({{"candle", ELootType::Ordinary, "CandleName", nullptr}});
    LootGenerator none(ordinaryOnly, random, {{"candle", 1}});
    engine::log::Capture capture;
    EXPECT_EQ(none.GenerateRandomLootId(ELootType::Rare), std::nullopt);
    EXPECT_TRUE(capture.Contains(Level::Error, "Loot list is not contained: \"Rare\""));
    EXPECT_TRUE(none.GenerateRandomLoot(ELootType::Rare, 3).empty());
}

}  // namespace
}  // namespace game::testing
