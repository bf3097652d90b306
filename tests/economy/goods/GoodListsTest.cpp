/*
 * Checks goods handled as a list, where HasResource and SpendResource judge the price as a whole
 * and ReceiveResource grants item by item. A list is paid in full or nothing leaves the balances,
 * and amounts of one kind are summed before they are compared. The fixture starts each test with
 * 150 crystals and 10 skulls, the base of the numbers expected below.
 */
#include "economy/goods/ChargingStation.h"
#include "economy/goods/CrystalResource.h"
#include "economy/goods/LootResource.h"
#include "economy/goods/SkullsResource.h"
#include "economy/goods/UnitResource.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "tests/economy/goods/GoodsTestSupport.h"

namespace game::testing {
namespace {

GameResource Crystals(int n) { return std::make_shared<CrystalResource>(n); }
GameResource Skulls(int n) { return std::make_shared<SkullsResource>(n, false); }

class GoodListsTest : public GoodsTest {
protected:
    void SetUp() override {
        StartGoods();
        SetBalances(150, 10);
    }
    void ExpectBalances(std::int32_t crystals, std::int32_t skulls) {
        EXPECT_EQ(Wallet().Crystal(), crystals);
        EXPECT_EQ(session->skulls->GetSkullsNumber(), skulls);
    }
};

TEST_F(GoodListsTest, AListIsPaidAllOrNothing) {
    struct Case {
        std::string name;
        GameResources price;
        bool paid;
        std::int32_t crystalsAfter;
        std::int32_t skullsAfter;
    };
    // Against 150 crystals, 100 + 100 = 200 is too much though either 100 alone would do; 60 + 40
    // leaves 50, and 4 of 10 skulls leaves 6.
    const std::vector<Case> cases = {
        {"empty", {}, true, 150, 10},
        {"100 crystals and 50 skulls", {Crystals(100), Skulls(50)}, false, 150, 10},
        {"one kind summed over its price", {Crystals(100), Crystals(100)}, false, 150, 10},
        {"the whole list can be paid", {Crystals(60), Skulls(4), Crystals(40)}, true, 50, 6},
        {"a none in the price", {Crystals(10), nullptr}, false, 150, 10},
        {"a negative amount", {Crystals(-40), Skulls(1)}, false, 150, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalances(150, 10);
        EXPECT_EQ(Goods().HasResource(c.price), c.paid);
        ExpectBalances(150, 10);
        EXPECT_EQ(Goods().SpendResource(c.price), c.paid);
        ExpectBalances(c.crystalsAfter, c.skullsAfter);
    }
}

TEST_F(GoodListsTest, DollsOfOneLevelAddUpInAPrice) {
    // Put counts levels from 0 and UnitResource from 1: Put(2) places the doll that a price of
    // level 3 asks for. One doll is not enough for two such goods.
    Put(2);
    const GameResources twoDolls = {std::make_shared<UnitResource>(3, false), std::make_shared<UnitResource>(3, false)};
    EXPECT_FALSE(Goods().HasResource(twoDolls));
    EXPECT_FALSE(Goods().SpendResource(twoDolls));
    EXPECT_EQ(Dolls(2), 1);
    Put(2);
    EXPECT_TRUE(Goods().SpendResource(twoDolls));
    EXPECT_EQ(Dolls(2), 0);
}

TEST_F(GoodListsTest, AGoodThatIsNoPriceStopsThePaymentBeforeAnythingIsSpent) {
    // The crystals come first, so paying in list order would take 10 before reaching the loot; the
    // balance must still be 150.
    const GameResources price = {Crystals(10), std::make_shared<LootResource>("Candle", 1)};
    ExpectUnsupported([&] { return Goods().SpendResource(price); });
    ExpectBalances(150, 10);
}

TEST_F(GoodListsTest, APackInAListAnswersForItself) {
    // The pack brings 0 crystals, so only holding the pack changes the answer.
    const GameResources held = {Crystals(10), std::make_shared<ChargingStation>(100.0f, 0)};
    EXPECT_FALSE(Goods().HasResource(held));
    Goods().ReceiveResource(*held[1]);
    EXPECT_TRUE(Goods().HasResource(held));
}

TEST_F(GoodListsTest, ReceivingAListGrantsEveryGoodAndSkipsANone) {
    engine::log::Capture log;
    // 150 + 5 = 155 and 10 + 3 = 13: the goods on both sides of the null arrive, and the null
    // itself logs the error.
    Goods().ReceiveResource(GameResources{Crystals(5), nullptr, Skulls(3)});
    ExpectBalances(155, 13);
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "grants nothing"));
}

}  // namespace
}  // namespace game::testing
