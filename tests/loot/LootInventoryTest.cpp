#include "tests/loot/LootTestSupport.h"

#include "engine/log/Log.h"
#include "loot/LootSaveData.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::log::Level;

// Adding, spending and testing for loot, each case from an inventory of 3
// candles: an unknown id is refused with the catalogue's message and
// changes nothing, as does spending more than is owned.
TEST_F(LootTest, AddSpendAndHasFollowTheCatalogue) {
    struct Case {
        const char* what;
        const char* id;
        bool spend;
        std::uint32_t n;
        std::uint32_t after;
        bool changed;
        const char* error;
    };
    const Case cases[] = {
        {"add a known id", "candle", false, 2, 5, true, nullptr},
        {"add an unknown id", "dragon", false, 2, 0, false, "Id: \"dragon\" is not exist!"},
        {"spend part", "candle", true, 2, 1, true, nullptr},
        {"spend exactly", "candle", true, 3, 0, true, nullptr},
        {"spend too much", "candle", true, 4, 3, false, "Impossible spend loot!"},
        {"spend an unknown id", "dragon", true, 1, 0, false, "Id: \"dragon\" is not exist!"},
    };
    for (const Case& c : cases) {
        Build();
        inventory->AddLoot("candle", 3);
        int events = 0;
        auto connection = inventory->OnDataChanged.Subscribe([&events] { ++events; });
        engine::log::Capture capture;
        if (c.spend) {
            EXPECT_EQ(inventory->SpendLoot(c.id, c.n), c.changed) << c.what;
        } else {
            inventory->AddLoot(c.id, c.n);
        }
        EXPECT_EQ(inventory->GetLootNum(c.id), c.after) << c.what;
        EXPECT_EQ(events, c.changed ? 1 : 0) << c.what;
        if (c.error != nullptr) {
            EXPECT_TRUE(capture.Contains(Level::Error, c.error)) << c.what;
        }
        EXPECT_EQ(inventory->HasLoot(std::string_view("dragon")), false) << c.what;
    }
}

// An id never entered fails HasLoot even for a count of 0, while an id spent
// down to 0 stays entered, in the file too.
TEST_F(LootTest, AnIdSpentToZeroStaysEnteredAndIsSaved) {
    service->Load();
    EXPECT_FALSE(inventory->HasLoot({{"needle", 0}}));
    EXPECT_EQ(inventory->GetLootNum("needle"), 0u);
    inventory->AddLoot("needle", 2);
    inventory->AddLoot("candle", 1);
    ASSERT_TRUE(inventory->SpendLoot("needle", 2));
    EXPECT_TRUE(inventory->HasLoot({{"needle", 0}, {"candle", 1}}));
    EXPECT_TRUE(inventory->HasLoot(std::string_view("needle")));
    const Json saved = engine::json::ToJson(service->GetData());
    EXPECT_EQ(saved.dump(), R"({"inventory":{"items":[{"id":"needle","quantity":0},{"id":"candle","quantity":1}]}})");
}

// The file is read in its order; a negative count is clamped to 0 with a
// warning, an id the catalogue lacks is kept and written back, and a
// repeated id takes its later count.
TEST_F(LootTest, LoadedCountsAreClampedAndUnknownIdsKept) {
    WriteJson("Loot saved data",
              Json::parse(R"({"inventory":{"items":[{"id":"rune","quantity":-4},{"id":"old","quantity":7},)"
                          R"({"id":"candle","quantity":1},{"id":"candle","quantity":9}]}})"));
    engine::log::Capture capture;
    service->Load();
    EXPECT_TRUE(capture.Contains(Level::Warning, "-4"));
    EXPECT_EQ(inventory->GetLootNum("rune"), 0u);
    EXPECT_EQ(inventory->GetLootNum("old"), 7u);
    EXPECT_EQ(inventory->GetLootNum("candle"), 9u);
    const Json saved = engine::json::ToJson(service->GetData());
    EXPECT_EQ(saved["inventory"]["items"].size(), 3u);
    EXPECT_EQ(saved["inventory"]["items"][1]["id"], "old");
}

// Every change after the load asks for the file to be written.
TEST_F(LootTest, EveryChangeAfterTheLoadAsksForAWrite) {
    service->Load();
    int writes = 0;
    auto connection = service->OnSaveData.Subscribe([&writes](ISavedData<LootSaveData>&) { ++writes; });
    inventory->AddLoot("candle", 1);
    inventory->SpendLoot("candle", 1);
    inventory->AddLoot("dragon", 1);
    EXPECT_EQ(writes, 2);
}

// Loot turns into goods: grouped by id as records, one good per item as goods.
TEST_F(LootTest, LootTurnsIntoGoods) {
    const LootItem* candle = list->GetLootById("candle");
    const LootItem* rune = list->GetLootById("rune");
    const std::vector<Good> goods = LootService::ConvertLootToGood({candle, candle, rune});
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0].id, "candle");
    EXPECT_EQ(goods[0].lootQuantity, 1u);
    EXPECT_EQ(goods[1].id, "rune");
    EXPECT_EQ(LootService::ConvertLootToResource({candle, candle}).size(), 2u);
}

// A purchase of missing loot prices ordinary and rare pieces, spends the
// crystals and adds the loot before either analytics event; too few
// crystals or an unknown id change nothing.
TEST_F(LootTest, MissingLootIsBoughtInOneStep) {
    service->Load();
    const LootStore::Entry missing[] = {{"candle", 2}, {"rune", 1}};
    const std::vector<LootStore::Entry> loot(std::begin(missing), std::end(missing));
    EXPECT_EQ(store->GetAllMissingLootPrice(loot), 15u);
    ASSERT_TRUE(wallet->TrySubtractCrystal(wallet->Crystal()));
    ASSERT_TRUE(wallet->TryAddCrystal(14));
    EXPECT_FALSE(store->TryBuyButtonClick(15, loot, "DemonicBook", 1));
    EXPECT_EQ(inventory->GetLootNum("candle"), 0u);
    EXPECT_EQ(wallet->Crystal(), 14);
    ASSERT_TRUE(wallet->TryAddCrystal(6));
    engine::log::Capture capture;
    EXPECT_FALSE(store->TryBuyButtonClick(3, {{"dragon", 1}}, "DemonicBook", 1));
    EXPECT_EQ(wallet->Crystal(), 20) << "an unknown id spends nothing";
    std::vector<std::uint32_t> candlesAtEvents;
    auto connection = bus.Subscribe<AnalyticsSignal>(
        [&](const AnalyticsSignal&) { candlesAtEvents.push_back(inventory->GetLootNum("candle")); });
    analytics.clear();
    EXPECT_TRUE(store->TryBuyButtonClick(15, loot, "DemonicBook", 1));
    EXPECT_EQ(wallet->Crystal(), 5);
    EXPECT_EQ(inventory->GetLootNum("candle"), 2u);
    EXPECT_EQ(inventory->GetLootNum("rune"), 1u);
    EXPECT_EQ(candlesAtEvents, (std::vector<std::uint32_t>{2, 2}));
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"Artifact_Loot_Buy", "Hard_Currency_Update"}));
    EXPECT_EQ(analytics[0].parameters.at("CrystalsSpend"), "15");
    EXPECT_EQ(analytics[1].parameters.at("CrystalBalance"), "5");
}

}  // namespace
}  // namespace game::testing
