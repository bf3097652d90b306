/*
 * Checks how the shop tables read their cells and how their rows answer for levels outside the
 * stored range. Sheets come from fixtures, or from short CSV texts where the wording of a refusal
 * matters. One test fills a TableItemsVo and a BoosterLevels by hand, so the lookup rules are seen
 * without any parsing.
 */
#include <gtest/gtest.h>

#include "data/tables/shop/BoosterOffersDatabase.h"
#include "data/tables/shop/InAppShopDatabase.h"
#include "data/tables/shop/OfflinePopupLevelDatabase.h"
#include "data/tables/shop/TableItemsDatabase.h"
#include "tests/data/tables/Fixtures.h"

namespace game {
namespace {

using testing::ImportProblem;
using testing::LoadFixture;

TEST(InAppShopDatabase, TypeGivesNameAndKindAndParamsNamesAreExact) {
    InAppShopDatabase shop;
    LoadFixture(shop, "InAppShop.csv");
    ASSERT_EQ(shop.Crystals().size(), 1u);
    EXPECT_EQ(shop.Crystals()[0].name, "Crystals");
    EXPECT_EQ(shop.Crystals()[0].award, engine::LargeNumber(80));
    EXPECT_EQ(shop.Crystals()[0].priceType, EResourceType::RealCurrency);
    const InAppVo gold = shop.Gold().at(0);
    EXPECT_EQ(gold.periodOfTime, 4);
    EXPECT_EQ(gold.levelOfUnit, 0);  // " LevelOfUnit" with a blank is another name
    const InAppVo deal = shop.DailyDeals().at(0);
    EXPECT_EQ(deal.purchaseType, "");  // a "--" cell is skipped
    EXPECT_EQ(deal.award, engine::LargeNumber(1.5, 2));
    EXPECT_EQ(deal.levelOfUnit, 12);
    EXPECT_EQ(deal.periodOfTime, 4);
    EXPECT_EQ(ImportProblem(shop, "Id,Type\n1,Silver\n"),
              "InAppShop.csv: B2 (Type): \"Silver\" is not a member of ETypeInAppData");
    // The sheet with "Silver" was refused as a whole, so the three fixture rows are still there.
    EXPECT_EQ(shop.GetData().size(), 3u);
}

TEST(BoosterOffersDatabase, TypesMatchInAnyCaseOrByNumber) {
    BoosterOffersDatabase offers;
    LoadFixture(offers, "BoosterOffers.csv");
    EXPECT_EQ(offers.GetBoosterOffer(1)->type, EBoosterType::AutoMerge);
    EXPECT_EQ(offers.GetBoosterOffer(2)->type, EBoosterType::Income);
    EXPECT_EQ(offers.GetBoosterOffer(2)->value, 1.5f);
    EXPECT_EQ(offers.GetBoosterOffer(3), nullptr);
    EXPECT_EQ(ImportProblem(offers, "Id,Type\n1,Turbo\n"),
              "BoosterOffers.csv: B2 (Type): \"Turbo\" is not a member of EBoosterType");
}

TEST(TableItemsDatabase, OnlyExactKindNamesAreRowsAndBoostersSpanLines) {
    TableItemsDatabase items;
    LoadFixture(items, "TableItems.csv");
    ASSERT_EQ(items.GetData().size(), 2u);  // "magicball" and "4" are skipped
    const TableItemsVo* ball = items.GetByType(ETableItemType::MagicBall);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->boosters.Keys(), (std::vector<EBoosterType>{EBoosterType::Income, EBoosterType::Spawn}));
    EXPECT_EQ(ball->boosters.At(EBoosterType::Spawn).levelValues, std::vector<float>{3});
    EXPECT_EQ(ball->priceLevels, (std::vector<int>{100, 250}));
    EXPECT_TRUE(ball->isOpenedFromStart);
    const TableItemsVo* book = items.GetByType(ETableItemType::DemonicBook);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->boosters.At(EBoosterType::Income).levelValues, (std::vector<float>{1, 3}));
    EXPECT_EQ(book->boosters.Count(), 2);  // "Nothing" names no booster; "Box{}" has no values
    EXPECT_TRUE(book->priceLevels.empty());
    // Naming a booster twice in one cell is an error; the second set of values does not overwrite
    // the first.
    EXPECT_NE(ImportProblem(items, "Type,Boosters\nMagicBall,Income{1};Income{2}\n").find("B2 (Boosters)"),
              std::string::npos);
}

TEST(TableItemsDatabase, PricesAndBoosterValuesByLevel) {
    TableItemsVo item;
    item.priceLevels = {100, 200, 300};
    int price = -1;
    // Price levels count from one: level 1 reads the first of the three prices and level 3 the
    // last.
    EXPECT_TRUE(item.TryGetLevelPrice(1, price));
    EXPECT_EQ(price, 100);
    EXPECT_TRUE(item.TryGetLevelPrice(3, price));
    EXPECT_EQ(price, 300);
    EXPECT_FALSE(item.TryGetLevelPrice(0, price));
    // The variable held 300 from the call before, so 0 shows that a failed lookup clears the
    // output instead of leaving the old price.
    EXPECT_EQ(price, 0);
    EXPECT_FALSE(item.TryGetLevelPrice(4, price));
    // This is the last index, counted from zero: 2 for three prices, although level 3 still has a
    // price.
    EXPECT_EQ(item.MaxPriceLevel(), 2);
    EXPECT_EQ(item.GetLevelPrice(1), 100);
    EXPECT_EQ(item.GetLevelPrice(3), 300);
    // Past the end the last price is repeated unless the caller passes its own value, as the next
    // line does with 999. Level 0 costs 0.
    EXPECT_EQ(item.GetLevelPrice(7), 300);
    EXPECT_EQ(item.GetLevelPrice(7, 999), 999);
    EXPECT_EQ(item.GetLevelPrice(0), 0);

    // Booster levels count from zero, unlike price levels, so level 1 gives 5. The second argument
    // answers for a negative level or an empty list. Past the end the last value, 10, is used
    // unless a third argument replaces it.
    BoosterLevels levels{EBoosterType::Income, {0, 5, 10}};
    EXPECT_EQ(levels.GetBoosterValue(5, 0), 10.0f);
    EXPECT_EQ(levels.GetBoosterValue(5, 0, 99.0f), 99.0f);
    EXPECT_EQ(levels.GetBoosterValue(-1, 7), 7.0f);
    EXPECT_EQ(levels.GetBoosterValue(1, 7), 5.0f);
    EXPECT_EQ(BoosterLevels{}.GetBoosterValue(0, 7), 7.0f);
}

TEST(OfflinePopupLevelDatabase, SegmentsAreMultiplierAndChanceAndTheLastRowIsLast) {
    OfflinePopupLevelDatabase stages;
    LoadFixture(stages, "OfflinePopupLevels.csv");
    const OfflinePopupLevelVo* first = stages.GetLevel(3);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->spinnerContent.size(), 3u);
    EXPECT_EQ(first->spinnerContent[2].multiplier, 5.0f);
    EXPECT_EQ(first->spinnerContent[2].chance, 20.0f);
    EXPECT_EQ(stages.GetLevel(1)->spinnerContent[1].chance, 5.0f);  // pieces past the second are ignored
    // Last means the last row, not the highest number: level 1 stands below level 3 in the sheet.
    EXPECT_TRUE(stages.IsLastLevel(1));
    EXPECT_FALSE(stages.IsLastLevel(3));
    // The double slash leaves an empty segment, which is refused here and not skipped.
    EXPECT_NE(ImportProblem(stages, "Level,Content\n1,2-50//5-20\n").find("B2 (Content)"), std::string::npos);
}

}  // namespace
}  // namespace game
