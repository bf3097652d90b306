#include "tests/loot/LootTestSupport.h"

#include "engine/log/Log.h"
#include "loot/artifacts/ArtifactDescriptionConstructor.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::log::Level;
using LootMap = ArtifactLevelingThroughLoot::LootMap;

// A new game opens the artifact marked so and leaves the other closed, both
// at level 0; a saved level past the maximum is lowered with a warning.
TEST_F(LootTest, ANewGameOpensTheArtifactsMarkedSoAndClampsSavedLevels) {
    LoadArtifacts();
    EXPECT_TRUE(artifacts->ItemIsOpened(ETableItemType::DemonicBook));
    EXPECT_FALSE(artifacts->ItemIsOpened(ETableItemType::MagicBall));
    EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::MagicBall), 0);

    Build();
    TableUpgradeServiceData saved;
    saved.itemsList = {{ETableItemType::MagicBall, 9, false, {}}, {ETableItemType::NullObject, 1, true, {"x"}},
                       {ETableItemType::MagicBall, 1, true, {}}};
    engine::log::Capture capture;
    LoadArtifacts(saved);
    EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::MagicBall), 3);
    EXPECT_TRUE(capture.Contains(Level::Warning, "9"));
    EXPECT_FALSE(artifacts->ItemIsOpened(ETableItemType::MagicBall)) << "a level above 0 keeps its closed state";
    EXPECT_TRUE(artifacts->ItemIsOpened(ETableItemType::DemonicBook));
    EXPECT_EQ(artifacts->GetSectionData().itemsList.size(), 2u) << "the null and the repeated item are dropped";
}

// The permanent boosters follow the level: one per booster of the row,
// numbered from 0, valued at the level (a short list keeps its last value),
// granted again on every level change and not doubled.
TEST_F(LootTest, BoostersFollowTheLevel) {
    LoadArtifacts();
    struct Case {
        int level;
        float income;
        float damage;
    };
    const Case cases[] = {{0, 1.0f, 0.0f}, {1, 1.05f, 1.0f}, {2, 1.1f, 2.0f}, {3, 1.2f, 2.0f}, {7, 1.2f, 2.0f}};
    for (const Case& c : cases) {
        artifacts->SetItemLevel(ETableItemType::DemonicBook, c.level);
        EXPECT_EQ(BoosterValue("TableUpgradeBoosterDemonicBook0"), c.income) << c.level;
        EXPECT_EQ(BoosterValue("TableUpgradeBoosterDemonicBook1"), c.damage) << c.level;
        EXPECT_EQ(boosters->GetBoostersBy(EBoosterType::Income, false).size(), 1u) << c.level;
    }
    EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::DemonicBook), 3) << "levels stop at the maximum";
    const auto effects = artifacts->GetItemBoosterEffects(ETableItemType::DemonicBook, 3);
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[1].level, 2);
    EXPECT_EQ(effects[1].maxLevel, 2);
    EXPECT_EQ(effects[1].effectLocalizationKey, "TableItemEvilSpiritDamageBoosterEffect");
}

// UpgradeItem raises one level and tells analytics; at the maximum it does
// nothing and says so.
TEST_F(LootTest, UpgradeItemStopsAtTheMaximum) {
    LoadArtifacts();
    artifacts->SetItemLevel(ETableItemType::MagicBall, 2);
    analytics.clear();
    EXPECT_TRUE(artifacts->UpgradeItem(ETableItemType::MagicBall));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"Artifact_Upgraded"});
    int changes = 0;
    auto connection = artifacts->OnTableItemChanged.Subscribe([&changes](ETableItemType, int) { ++changes; });
    EXPECT_FALSE(artifacts->UpgradeItem(ETableItemType::MagicBall));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(EventNames().size(), 1u);
    EXPECT_FALSE(artifacts->IsValidItemLevel(ETableItemType::MagicBall, 3));
    EXPECT_TRUE(artifacts->IsValidItemLevel(ETableItemType::MagicBall, 2));
}

// The loot cost of each level: the sheet's row times "loot_spend_mult ",
// in slot order; a level without a row and an artifact without loot ids
// have no cost (logged) and are never levelable.
TEST_F(LootTest, TheCostOfEachLevelComesFromTheSheets) {
    remote.longs["loot_spend_mult "] = 2;
    struct Case {
        ETableItemType type;
        int level;
        std::optional<LootMap> cost;
        const char* error;
    };
    const Case cases[] = {
        {ETableItemType::DemonicBook, 0, LootMap{{"candle", 4}, {"needle", 2}, {"rune", 0}}, nullptr},
        {ETableItemType::DemonicBook, 2, LootMap{{"candle", 8}, {"needle", 6}, {"rune", 4}}, nullptr},
        {ETableItemType::MagicBall, 1, LootMap{{"thread", 6}, {"needle", 4}, {"eye", 2}}, nullptr},
        {ETableItemType::DemonicBook, 3, std::nullopt, "Incorrect artefact level: \"3\""},
        {ETableItemType::AlchemySet, 0, std::nullopt, "Incorrect \"tableItemType\": \"AlchemySet\""},
    };
    for (const Case& c : cases) {
        engine::log::Capture capture;
        EXPECT_EQ(leveling_->TryGetLootDictionaryForUpgrade(c.type, c.level), c.cost) << c.level;
        if (c.error != nullptr) {
            EXPECT_TRUE(capture.Contains(Level::Error, c.error)) << c.error;
        }
    }
}

// One question answers whether an artifact can rise now, for the badge
// list, the panel and the level-up; the level-up says whether it happened
// and spends only then.
TEST_F(LootTest, TheCanLevelQuestionHasOneAnswerEverywhere) {
    struct Case {
        const char* what;
        int level;
        LootMap owned;
        bool levelable;
    };
    const Case cases[] = {
        {"all owned", 0, {{"candle", 2}, {"needle", 1}}, true},
        {"a kind short", 0, {{"candle", 2}}, false},
        {"more than needed", 1, {{"candle", 9}, {"needle", 9}, {"rune", 9}}, true},
        {"a rare kind short", 1, {{"candle", 9}, {"needle", 9}}, false},
        {"at the maximum", 3, {{"candle", 99}, {"needle", 99}, {"rune", 99}}, false},
    };
    for (const Case& c : cases) {
        Build();
        LoadArtifacts();
        artifacts->SetItemLevel(ETableItemType::DemonicBook, c.level);
        for (const auto& [id, n] : c.owned) inventory->AddLoot(id, n);
        const bool listed = !leveling_->ArtifactsForLeveling().empty() &&
                            leveling_->ArtifactsForLeveling().front() == ETableItemType::DemonicBook;
        EXPECT_EQ(leveling_->CanLevelArtefact(ETableItemType::DemonicBook), c.levelable) << c.what;
        EXPECT_EQ(listed, c.levelable) << c.what;
        const std::uint32_t candles = inventory->GetLootNum("candle");
        EXPECT_EQ(leveling_->UpgradeArtefact(ETableItemType::DemonicBook), c.levelable) << c.what;
        EXPECT_EQ(artifacts->GetItemLevel(ETableItemType::DemonicBook), c.levelable ? c.level + 1 : c.level) << c.what;
        EXPECT_EQ(inventory->GetLootNum("candle") < candles, c.levelable) << c.what;
    }
}

// The levelable list reaches its listeners after every loot change.
TEST_F(LootTest, ListenersHearTheLevelableListAfterLootChanges) {
    LoadArtifacts();
    std::vector<std::vector<ETableItemType>> heard;
    auto connection = leveling_->OnArtifactsForLevelingListChanged.Subscribe(
        [&heard](const std::vector<ETableItemType>& list) { heard.push_back(list); });
    inventory->AddLoot("candle", 2);
    inventory->AddLoot("needle", 1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].empty());
    EXPECT_EQ(heard[1], std::vector<ETableItemType>{ETableItemType::DemonicBook});
}

// The effect text: name, new line, value with its symbols, and the next
// value in green when a next level exists.
TEST(ArtifactDescriptionTest, EffectsReadWithTheirSymbolsAndNextValues) {
    const ArtifactDescriptionConstructor text(nullptr);
    const std::vector<TableItemBoosterEffectInfo> now{{EBoosterType::Income, 0.05f, 1, 3, "Income"},
                                                      {EBoosterType::EvilSpiritDamage, 2, 1, 3, "Damage"}};
    const std::vector<TableItemBoosterEffectInfo> next{{EBoosterType::Income, 0.1f, 2, 3, "Income"},
                                                       {EBoosterType::EvilSpiritDamage, 4, 2, 3, "Damage"}};
    EXPECT_EQ(text.CreateDescriptionText(now, next, true),
              "Income\n5% > <color=#4EFF42>10%</color>\nDamage\n+2 > <color=#4EFF42>+4</color>\n");
    EXPECT_EQ(text.CreateDescriptionText(now, next, false), "Income\n5%\nDamage\n+2\n");
    EXPECT_EQ(ArtifactDescriptionConstructor::SymbolBeforeValue(EBoosterType::SpawnTimer), "-");
    EXPECT_EQ(ArtifactDescriptionConstructor::SymbolBeforeValue(EBoosterType::EvilSpiritDamageMultiplier), "x");
    // The shipped alchemy set and summoning scroll: a pace factor and a chance in percent.
    const std::vector<TableItemBoosterEffectInfo> shipped{{EBoosterType::SpawnTimerSpeed, 1.6f, 10, 10, "Speed"},
                                                          {EBoosterType::GiftBoxChance, 0.1f, 10, 10, "Gift"},
                                                          {EBoosterType::GiftBoxChance, 0.07f, 7, 10, "Gift"}};
    EXPECT_EQ(text.CreateDescriptionText(shipped, {}, false), "Speed\nx1.6\nGift\n10%\nGift\n7%\n");
}

}  // namespace
}  // namespace game::testing
