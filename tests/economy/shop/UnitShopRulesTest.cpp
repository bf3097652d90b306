/*
 * Checks the shop's pricing and unlocking rules on plain values, with no game session behind them.
 * Tables of cases feed UnitShopRules, which turns a level and a spawn level into a row state and a
 * crystal price, and LevelVo, which turns a start price and a purchase count into a gold price.
 * The last test hands finished row values to a UnitShopItem and reads back the texts it builds.
 * The tests share no state.
 */
#include <gtest/gtest.h>

#include "data/tables/merge/LevelDatabase.h"
#include "economy/shop/UnitShopItem.h"
#include "economy/shop/UnitShopRules.h"

namespace game::testing {
namespace {

struct RowCase {
    int spawnLevel;  // the current spawn level plus one
    int level;
    UnitShopItemState state;
    // Stays 0 for rows that are not sold for crystals.
    int crystalPrice;
};

// The state follows from the distance between the two levels. For spawn level 1 with the default
// settings, levels up to 2 cost gold, 3 to 5 cost crystals and 6 is unknown; for spawn level 4 the
// same borders lie three levels higher.
TEST(UnitShopRulesTest, RowStatesAndCrystalPricesFollowTheSpawnLevel) {
    const MergeSettings defaults;
    const RowCase cases[] = {
        {1, 0, UnitShopItemState::BuyForGold, 0},     {1, 2, UnitShopItemState::BuyForGold, 0},
        {1, 3, UnitShopItemState::BuyForCrystal, 3},  {1, 4, UnitShopItemState::BuyForCrystal, 7},
        {1, 5, UnitShopItemState::BuyForCrystal, 15}, {1, 6, UnitShopItemState::Unknown, 0},
        {1, 11, UnitShopItemState::Unknown, 0},       {4, 5, UnitShopItemState::BuyForGold, 0},
        {4, 6, UnitShopItemState::BuyForCrystal, 3},  {4, 8, UnitShopItemState::BuyForCrystal, 15},
        {4, 9, UnitShopItemState::Unknown, 0},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "spawn " << c.spawnLevel << " level " << c.level);
        EXPECT_EQ(UnitShopRules::GetUnitShopItemState(c.level, c.spawnLevel, defaults), c.state);
        EXPECT_EQ(UnitShopRules::GetCrystalItemPrice(c.level, c.spawnLevel, defaults), c.crystalPrice);
    }
}

TEST(UnitShopRulesTest, OtherSettingsMoveTheRangesAndABadDividerCostsNothing) {
    MergeSettings settings;
    settings.unitShopUnlockShift = 3;
    // Two dividers give two crystal levels just below the unlock limit of 3, read from the top
    // level down. Level 2 takes divider 1 and costs 10 / 1 = 10; level 1 takes divider 0 and costs
    // 0 instead of dividing by zero.
    settings.dividersForCrystalPrice = {1, 0};
    settings.priceCrystalLastUnit = 10;
    EXPECT_EQ(UnitShopRules::GetUnitShopItemState(1, 0, settings), UnitShopItemState::BuyForCrystal);
    EXPECT_EQ(UnitShopRules::GetUnitShopItemState(2, 0, settings), UnitShopItemState::BuyForCrystal);
    EXPECT_EQ(UnitShopRules::GetUnitShopItemState(0, 0, settings), UnitShopItemState::BuyForGold);
    EXPECT_EQ(UnitShopRules::GetUnitShopItemState(3, 0, settings), UnitShopItemState::Unknown);
    EXPECT_EQ(UnitShopRules::GetCrystalItemPrice(2, 0, settings), 10);
    EXPECT_EQ(UnitShopRules::GetCrystalItemPrice(1, 0, settings), 0);
}

struct PriceCase {
    double startPrice;
    int step;
    double factor;
    double multiplier;
    engine::LargeNumber expected;
};

// The price is startPrice * factor^(step + 1) * multiplier, so step 0 already carries one factor:
// 100 at step 2 with factor 2 and multiplier 0.5 gives 100 * 8 * 0.5 = 400.
TEST(UnitShopRulesTest, GoldPricesGrowPerPurchaseAndRoundHalfToEvenBelowAThousand) {
    const PriceCase cases[] = {
        {100, 0, 2.0, 1.0, engine::LargeNumber(200)},
        {100, 1, 2.0, 1.0, engine::LargeNumber(400)},
        {100, 2, 2.0, 0.5, engine::LargeNumber(400)},
        {1.25, 0, 2.0, 1.0, engine::LargeNumber(2)},   // 2.5 -> 2
        {1.75, 0, 2.0, 1.0, engine::LargeNumber(4)},   // 3.5 -> 4
        {750.25, 0, 2.0, 1.0, engine::LargeNumber(1.5005, 1)},  // 1500.5 keeps its fraction
        {100, 0, LevelVo::PriceFactorFor(0.5), 1.0, engine::LargeNumber(150)},
        {100, -1, 2.0, 1.0, engine::LargeNumber(100)},  // a negative count never grows the price
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startPrice << " step " << c.step << " z " << c.factor);
        LevelVo row;
        row.startPrice = engine::LargeNumber(c.startPrice);
        const engine::LargeNumber price = row.GetGoldPrice(c.step, c.multiplier, c.factor);
        // The magnitude counts powers of a thousand and has to match exactly; the coefficient may
        // differ by floating-point noise.
        EXPECT_EQ(price.Magnitude(), c.expected.Magnitude());
        EXPECT_NEAR(price.Coefficient(), c.expected.Coefficient(), 1e-9);
    }
}

TEST(UnitShopRulesTest, RowTextsShowThePriceTheIncomeAndTheLevelDigits) {
    UnitShopItemParams params;
    params.state = UnitShopItemState::BuyForCrystal;
    params.crystalPrice = 7;
    params.level = 11;
    params.income = engine::LargeNumber(5);
    UnitShopItem item;
    item.Init(params, "Button Baby");
    EXPECT_EQ(item.BuyButtonText(), "<sprite index=0> 7");
    // Levels count from zero, so level 11 is shown as 12, one sprite per digit.
    EXPECT_EQ(item.UnitLevel(), "<sprite index=1><sprite index=2>");
    EXPECT_EQ(item.Income(), "5<size=80%>/Sec</size>");
    EXPECT_EQ(item.UnitName(), "Button Baby");
    EXPECT_TRUE(item.ShowsInfo());

    // The same item is filled again, so texts left over from the first Init would show up here.
    params.state = UnitShopItemState::Unknown;
    item.Init(params, "Button Baby");
    EXPECT_FALSE(item.ShowsInfo());
    EXPECT_TRUE(item.LooksLocked());
    EXPECT_EQ(item.BuyButtonText(), "");
    EXPECT_EQ(item.UnitName(), "");
}

}  // namespace
}  // namespace game::testing
