#include "engine/random/ScriptedRandom.h"
#include "field/world/RootController.h"
#include "loot/artifacts/TableUpgradeServiceData.h"
#include "monetization/chests/ArtifactChestOffer.h"
#include "monetization/chests/FastGrowthLoot.h"
#include "monetization/chests/FastGrowthOfferRewardPopup.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace game::testing {
namespace {

using Levels = std::array<int, FastGrowthLoot::QUANTITY_PRODUCT_DOLLS>;

// The fast growth chest's three dolls stand just above the highest unlocked
// doll and never pass the chain's last one.
struct DollLevelsCase {
    const char* name;
    int highestUnlocked;
    int highestAvailable;
    Levels levels;
};

const DollLevelsCase kDollLevels[] = {
    {"well below the end", 16, 30, {17, 18, 19}},
    {"the first doll only", 0, 30, {1, 2, 3}},
    {"two below the end", 28, 30, {29, 30, 30}},
    {"one below the end: all at the end", 29, 30, {30, 30, 30}},
    {"at the end", 30, 30, {30, 30, 30}},
};

TEST(FastGrowthLootTest, TheDollsStandAboveTheHighestUnlockedCappedAtTheChainsEnd) {
    for (const DollLevelsCase& c : kDollLevels) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FastGrowthLoot::DollLevels(c.highestUnlocked, c.highestAvailable), c.levels);
    }
}

// The artifact is drawn evenly from three; nothing is drawn before the
// first generation, so a grant knows it must draw first.
TEST(FastGrowthLootTest, TheArtifactIsDrawnFromTheThreeAndTheDollsWithIt) {
    FastGrowthLoot loot;
    EXPECT_FALSE(loot.IsGenerated());
    EXPECT_EQ(loot.TableItemForUpgrade(), ETableItemType::NullObject);
    const std::array<ETableItemType, 3> expected = {ETableItemType::AlchemySet, ETableItemType::SummoningScroll,
                                                    ETableItemType::MagicBall};
    engine::ScriptedRandom random;
    for (int draw = 0; draw < 3; ++draw) {
        random.PushInt(draw);
        loot.GenerateProducts(7, 30, random);
        EXPECT_TRUE(loot.IsGenerated());
        EXPECT_EQ(loot.TableItemForUpgrade(), expected[static_cast<std::size_t>(draw)]) << "draw " << draw;
        EXPECT_EQ(loot.NewDollsLevels(), (Levels{8, 9, 10}));
    }
    EXPECT_EQ(loot.CrystalQuantity(), 50);
}

// The artifact chest's doll: one above the highest unlocked, at most the
// last of the chain; none without a room.
TEST(ArtifactChestOfferTest, TheDollIsOneAboveTheHighestUnlockedCappedAtTheChainsEnd) {
    struct Case {
        int highestUnlocked;
        int lastLevel;
        std::optional<int> doll;
    };
    const Case cases[] = {{11, 30, 12}, {12, 30, 13}, {29, 30, 30}, {30, 30, 30}, {-1, 30, std::nullopt},
                          {5, -1, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(ArtifactChestOffer::DollLevel(c.highestUnlocked, c.lastLevel), c.doll)
            << c.highestUnlocked << " of " << c.lastLevel;
    }
}

// The offer's condition sums (level + 1) of every artifact but the premium one.
TEST(ArtifactChestOfferTest, TheLevelSumLeavesThePremiumArtifactOut) {
    const auto item = [](ETableItemType type, int level) {
        TableItemData data;
        data.itemType = type;
        data.level = level;
        return data;
    };
    const std::vector<TableItemData> fiveOfThem = {
        item(ETableItemType::DemonicBook, 6), item(ETableItemType::AlchemySet, 1),
        item(ETableItemType::SummoningScroll, 1), item(ETableItemType::MagicBall, 0)};
    EXPECT_EQ(ArtifactChestOffer::ArtifactLevelsSum(fiveOfThem), 5) << "not above the default threshold 5";
    std::vector<TableItemData> oneMore = fiveOfThem;
    oneMore[3].level = 1;
    EXPECT_EQ(ArtifactChestOffer::ArtifactLevelsSum(oneMore), 6);
    EXPECT_EQ(ArtifactChestOffer::ArtifactLevelsSum({}), 0);
}

TEST(ArtifactChestOfferTest, TheDescriptionShowsItsOwnValuesWhateverTheTableSays) {
    EXPECT_EQ(ArtifactChestOffer::BoosterEffectValue(EBoosterType::Box), 2.0f);
    EXPECT_EQ(ArtifactChestOffer::BoosterEffectValue(EBoosterType::EvilSpiritDamageMultiplier), 1.5f);
    EXPECT_EQ(ArtifactChestOffer::BoosterEffectValue(EBoosterType::GoldBooster), std::nullopt) << "the table's value";
}

// The reward window's rows: the first three cards above, the rest below.
TEST(FastGrowthOfferRewardPopupTest, TheFirstThreeCardsSitInTheFirstRow) {
    const int rows[] = {0, 0, 0, 1, 1};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(FastGrowthOfferRewardPopup::RowOf(index), rows[index]) << index;
}

}  // namespace
}  // namespace game::testing
