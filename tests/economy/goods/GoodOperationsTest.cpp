/*
 * Runs goods through Has, Receive, Spend, description and sprite in a game session and reads the
 * effect from the services they touch. Cases() is the table and the first test walks it:
 * StartGoods begins a new game with 20 crystals, no gold and 50 energy, the state is arranged, and
 * one good passes the operations in a fixed order, so Spend sees what Receive added. The later
 * tests take up single rules on dolls and room, income, bonuses, number format and repeated packs.
 * Levels in Put and Dolls count from 0, those in goods from 1.
 */
#include "economy/boosters/BoosterService.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/goods/ChargingStation.h"
#include "economy/goods/CrystalResource.h"
#include "economy/goods/DisableAdsPack.h"
#include "economy/goods/FullAdditionalPack.h"
#include "economy/goods/GoldAlmanac.h"
#include "economy/goods/GoldByTimeResource.h"
#include "economy/goods/GoldResource.h"
#include "economy/goods/LevelOfCurrentGoddessResource.h"
#include "economy/goods/LootResource.h"
#include "economy/goods/MagicSword.h"
#include "economy/goods/MinUnitLevelResource.h"
#include "economy/goods/OpenTheGoddessResource.h"
#include "economy/goods/ReceiveEnergyAmount.h"
#include "economy/goods/SkillPointResource.h"
#include "economy/goods/SkullsResource.h"
#include "economy/goods/UnitResource.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "engine/text/Culture.h"
#include "tests/economy/goods/GoodsTestSupport.h"

#include <optional>

namespace game::testing {
namespace {

using Check = std::function<void(GoodsTest&)>;

// One kind of good through its five operations, in a new game each: the
// state is arranged, Has is asked, the good is received, then spent, then
// described and pictured. A missing Has or Spend answer marks an operation
// the good does not support.
struct GoodCase {
    std::string name;
    std::function<GameResource()> make;
    Check arrange;
    // Asked before the good is received: crystals say true from the starting balance, gold says
    // false.
    std::optional<bool> has;
    Check received;
    // True even where has is false, since the good received in between pays for it.
    std::optional<bool> spent;
    Check afterSpend;
    std::string description;
    std::string sprite;
};

// The checks in the table are lambdas outside the class with no access to protected fixture
// members, so this class republishes the ones they need.
class GoodOperationsTest : public GoodsTest {
public:
    // Friends of the cases' checks.
    WalletService& W() { return Wallet(); }
    SkullsService& S() { return *session->skulls; }
    PlayerEnergy& E() { return *session->energy; }
    BoosterService& B() { return *session->boosters; }
    // The first booster of the kind that goods added, past the gods' skill boosters ("MetaSkill…").
    const Booster* Boost(EBoosterType type) {
        for (const Booster* booster : session->boosters->GetBoostersBy(type, false)) {
            const std::string& id = booster->Id();
            // rfind(prefix, 0) gives 0 only when the id starts with the prefix, so boosters of
            // both families are passed over.
            if (id.rfind("MetaSkill", 0) != 0 && id.rfind("TableUpgradeBooster", 0) != 0) return booster;
        }
        return nullptr;
    }
    using GoodsTest::Boosters;
    using GoodsTest::Dolls;
    using GoodsTest::IdleDolls;
    using GoodsTest::Put;
    using GoodsTest::altar;
    using GoodsTest::ads;
    using GoodsTest::gods;
    using GoodsTest::interstitials;
    using GoodsTest::HeldLoot;
    using GoodsTest::offers;
};

// Fills the arrange and afterSpend slots that have nothing to do, as calling an empty
// std::function would throw.
void Nothing(GoodsTest&) {}

// The crystal numbers start from 20: 25 after receiving 5, 20 again after spending. Gold by time
// with no income counts one gold per second, so 15 seconds give 15. The doll row arranges one
// doll, receives a second and spends one, which leaves 1.
std::vector<GoodCase> Cases() {
    // Checks take a GoodsTest&; the static_cast down holds only while the object is a
    // GoodOperationsTest, so the table must be run from that fixture.
    auto test = [](GoodsTest& t) -> GoodOperationsTest& { return static_cast<GoodOperationsTest&>(t); };
    return {
        {"crystals", [] { return std::make_shared<CrystalResource>(5); }, Nothing, true,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).W().Crystal(), 25); }, true,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).W().Crystal(), 20); }, "5", "good.receivecrystals"},
        {"gold", [] { return std::make_shared<GoldResource>(engine::LargeNumber(1500)); }, Nothing, false,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).W().Gold(), engine::LargeNumber(1500)); }, true,
         [test](GoodsTest& t) { EXPECT_TRUE(test(t).W().Gold().IsZero()); }, "1.5K", "good.receivegoldbytime"},
        {"gold by time, no income", [] { return std::make_shared<GoldByTimeResource>(15); }, Nothing, false,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).W().Gold(), engine::LargeNumber(15)); }, true,
         [test](GoodsTest& t) { EXPECT_TRUE(test(t).W().Gold().IsZero()); }, "15", "good.receivegoldbytime"},
        {"doll", [] { return std::make_shared<UnitResource>(3, false); },
         [test](GoodsTest& t) { test(t).Put(2); }, true,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).IdleDolls(2), 2); }, true,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).Dolls(2), 1); }, "3", "Doll-03"},
        {"skulls", [] { return std::make_shared<SkullsResource>(10, false); }, Nothing, false,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).S().GetSkullsNumber(), 10); }, true,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).S().GetSkullsNumber(), 0); }, "10", "good.skulls"},
        {"skill points", [] { return std::make_shared<SkillPointResource>(2, 1); }, Nothing, false,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).gods.points[1], 2); }, true,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).gods.points[1], 0); }, "2", "good.skillpoints"},
        {"loot", [] { return std::make_shared<LootResource>("loot_candle", 3); }, Nothing, std::nullopt,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).HeldLoot("loot_candle"), 3u); }, std::nullopt, Nothing, "3",
         "Loot-loot_candle"},
        {"levels of the altar's goddess", [] { return std::make_shared<LevelOfCurrentGoddessResource>(2); }, Nothing,
         std::nullopt,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).gods.calls, std::vector<std::string>{"AddLevel 1 2"}); },
         std::nullopt, Nothing, "2", "good.addlevelcurrentgodness"},
        {"opening a goddess", [] { return std::make_shared<OpenTheGoddessResource>(1, 5); }, Nothing, std::nullopt,
         [test](GoodsTest& t) {
             // The order matters: goddess 1 is opened before her level is set to 5.
             EXPECT_EQ(test(t).gods.calls, (std::vector<std::string>{"Open 1", "SetLevel 1 5"}));
         },
         std::nullopt, Nothing, "5\nlvl<sprite=\"Gold_arrow_up\" index=0>", "god.velora.head"},
        {"doll level booster", [] { return std::make_shared<MinUnitLevelResource>(); }, Nothing, std::nullopt,
         [test](GoodsTest& t) {
             const Booster* box = test(t).Boost(EBoosterType::Box);
             ASSERT_NE(box, nullptr);
             EXPECT_EQ(box->Value(), 1.0f);
             EXPECT_LE(box->GetData().startTime, 0.0f);
         },
         std::nullopt, Nothing, "+1", "good.increaseminunitlevel"},
        {"energy", [] { return std::make_shared<ReceiveEnergyAmount>(30); }, Nothing, std::nullopt,
         [test](GoodsTest& t) { EXPECT_EQ(test(t).E().Energy(), 80); }, std::nullopt, Nothing, "30",
         "good.receiveenergyamount"},
        {"charging station", [] { return std::make_shared<ChargingStation>(100.0f, 150); }, Nothing, false,
         [test](GoodsTest& t) {
             const Booster* station = test(t).Boost(EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY);
             ASSERT_NE(station, nullptr);
             // The pack says 100 percent and the booster holds 50 points: the base maximum of 50
             // doubles to 100, and the energy is filled up to it.
             EXPECT_EQ(station->Value(), 50.0f);
             EXPECT_EQ(test(t).E().MaxEnergyValue(), 100);
             EXPECT_EQ(test(t).E().Energy(), 100);
             EXPECT_EQ(test(t).W().Crystal(), 170);
         },
         std::nullopt, Nothing, "ChargingStationvalue: 100", "good.chargingstation"},
        {"magic sword", [] { return std::make_shared<MagicSword>(50.0f, 150); }, Nothing, false,
         [test](GoodsTest& t) {
             const Booster* sword = test(t).Boost(EBoosterType::EvilSpiritDamage);
             ASSERT_NE(sword, nullptr);
             // The sword's 50 percent is stored as 5, a tenth of it, while the description still
             // shows 50.
             EXPECT_EQ(sword->Value(), 5.0f);
             EXPECT_EQ(test(t).W().Crystal(), 170);
         },
         std::nullopt, Nothing, "MagicSword\nvalue: 50", "good.magicsword"},
        {"gold almanac", [] { return std::make_shared<GoldAlmanac>(50.0f, 150); }, Nothing, false,
         [test](GoodsTest& t) {
             const Booster* almanac = test(t).Boost(EBoosterType::ADDITIONAL_CHARACTER_LEVELS_PERCENTS);
             ASSERT_NE(almanac, nullptr);
             EXPECT_EQ(almanac->Value(), 50.0f);
             EXPECT_EQ(test(t).W().Crystal(), 170);
         },
         std::nullopt, Nothing, "GoldAlmanacvalue: 50", "good.goldalmanac"},
        {"full bundle", [] { return std::make_shared<FullAdditionalPack>(500); }, Nothing, std::nullopt,
         [test](GoodsTest& t) {
             EXPECT_EQ(test(t).Boosters(EBoosterType::EvilSpiritDamage), 1u);
             EXPECT_EQ(test(t).Boosters(EBoosterType::ADDITIONAL_CHARACTER_LEVELS_PERCENTS), 1u);
             EXPECT_EQ(test(t).Boosters(EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY), 1u);
             // 20 at the start, 150 from each of the three packs and 500 of the bundle itself:
             // 970.
             EXPECT_EQ(test(t).W().Crystal(), 20 + 3 * 150 + 500);
         },
         std::nullopt, Nothing, "FullAdditionalPack", "good.fulladditionalpack"},
        {"no-ads pack", [] { return std::make_shared<DisableAdsPack>(300); }, Nothing, std::nullopt,
         [test](GoodsTest& t) {
             EXPECT_EQ(test(t).W().Crystal(), 170);
             EXPECT_TRUE(test(t).ads.disabled);
             EXPECT_TRUE(test(t).interstitials.disabled);
         },
         std::nullopt, Nothing, "", "good.disableadspack"},
    };
}

TEST_F(GoodOperationsTest, EachGoodKindThroughItsFiveOperations) {
    for (const GoodCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        StartGoods();
        const GameResource good = c.make();
        c.arrange(*this);
        if (c.has) {
            EXPECT_EQ(Goods().HasResource(*good), *c.has);
        } else {
            ExpectUnsupported([&] { return Goods().HasResource(*good); });
        }
        // Received before it is spent: kinds that start at zero, such as gold and skulls, then
        // have exactly the amount that Spend takes.
        Goods().ReceiveResource(*good);
        c.received(*this);
        if (c.spent) {
            EXPECT_EQ(Goods().SpendResource(*good), *c.spent);
            c.afterSpend(*this);
        } else {
            ExpectUnsupported([&] { return Goods().SpendResource(*good); });
        }
        EXPECT_EQ(Goods().GetDescription(*good), c.description);
        EXPECT_EQ(SpriteName(Goods().GetSprite(*good)), c.sprite);
    }
}

TEST_F(GoodOperationsTest, ADollCountsOnlyWhenOpen) {
    StartGoods();
    const UnitResource level3(3, false);
    Put(2, EBoxType::Common);
    // A level 3 doll is in the room but still in its box, so it does not count yet.
    EXPECT_FALSE(Goods().HasResource(level3));
    Put(2);
    EXPECT_TRUE(Goods().HasResource(level3));
    // The level must match exactly: the level 3 dolls do not cover a price of level 2.
    EXPECT_FALSE(Goods().HasResource(UnitResource(2, false)));
}

TEST_F(GoodOperationsTest, ADollThatFindsNoPlaceIsReportedAndUpgradeModeReplacesTheLowestDoll) {
    StartGoods();
    while (Room().CanAddUnit()) Put(1);
    // CanAddUnit is false now, so this count is the base for telling whether a doll was replaced
    // below.
    const int cells = Dolls(1);
    ASSERT_GT(cells, 0);
    {
        engine::log::Capture log;
        Goods().ReceiveResource(UnitResource(4, false));
        // Without upgrade mode a full room refuses the doll and loses none of its own.
        EXPECT_EQ(Dolls(1), cells);
        EXPECT_EQ(Dolls(3), 0);
        EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "not placed"));
    }
    Goods().ReceiveResource(UnitResource(4, true));
    // Upgrade mode swaps one level 2 doll for the new level 4 one, so the total stays the same.
    EXPECT_EQ(Dolls(1), cells - 1);
    EXPECT_EQ(Dolls(3), 1);
    {
        // Nothing in the room is below the new doll.
        engine::log::Capture log;
        Goods().ReceiveResource(UnitResource(1, true));
        EXPECT_EQ(Dolls(0), 0);
        EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "not placed"));
    }
}

TEST_F(GoodOperationsTest, SpendingADollTheRoomLacksFailsWithAnError) {
    StartGoods();
    // A level 1 doll is in the room and must not be taken in place of the level 5 one.
    Put(0);
    engine::log::Capture log;
    EXPECT_FALSE(Goods().SpendResource(UnitResource(5, false)));
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "no doll of level 5"));
    EXPECT_EQ(Dolls(0), 1);
}

TEST_F(GoodOperationsTest, GoldByTimeFollowsTheIncomeAtEachOperation) {
    StartGoods();
    // The good stores seconds, not gold; ten seconds with no income count as 10.
    const GoldByTimeResource tenSeconds(10);
    EXPECT_EQ(Goods().GetDescription(tenSeconds), "10");
    Put(6);
    const engine::LargeNumber perSecond = session->income->IncomePerSecond();
    // Above 1 the income exceeds the one gold per second counted without dolls, so the checks
    // below can tell the two apart.
    ASSERT_GT(perSecond, engine::LargeNumber(1));
    EXPECT_EQ(Goods().GetDescription(tenSeconds), (perSecond * 10.0).ToNaturalString());
    Goods().ReceiveResource(tenSeconds);
    // The good was built before the doll came, yet it pays by the new income: the rate is read
    // when the good is received.
    EXPECT_EQ(Wallet().Gold(), perSecond * 10.0);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(GoldByTimeResource(std::chrono::duration<double>(2.5)).NumberOfSec, 2);
    EXPECT_EQ(GoldByTimeResource(std::chrono::duration<double>(3.5)).NumberOfSec, 4);
}

TEST_F(GoodOperationsTest, TheGoddessLevelsShowTheBonusTheGodsWillAdd) {
    StartGoods();
    const LevelOfCurrentGoddessResource two(2);
    EXPECT_EQ(Goods().GetDescription(two), "2");
    // 2 levels plus 50 percent is 3; the good itself still holds 2.
    gods.percents = 50.0f;
    EXPECT_EQ(Goods().GetDescription(two), "3");
}

TEST_F(GoodOperationsTest, PercentagesAreWrittenInTheirOwnCultures) {
    StartGoods();
    // The culture is shared state: it is kept here and put back at the end, or later tests would
    // write numbers the Russian way.
    const engine::text::Culture before = engine::text::Culture::Current();
    engine::text::Culture::SetCurrent(engine::text::Culture::RuRu());
    EXPECT_EQ(Goods().GetDescription(ChargingStation(12.5f, 0)), "ChargingStationvalue: 12.5");
    EXPECT_EQ(Goods().GetDescription(GoldAlmanac(12.5f, 0)), "GoldAlmanacvalue: 12.5");
    // Only the sword follows the current culture, hence the Russian decimal comma; the two lines
    // above keep the point.
    EXPECT_EQ(Goods().GetDescription(MagicSword(12.5f, 0)), "MagicSword\nvalue: 12,5");
    engine::text::Culture::SetCurrent(before);
}

TEST_F(GoodOperationsTest, APackGrantedAgainAddsNoSecondBooster) {
    StartGoods();
    const ChargingStation station(100.0f, 150);
    Goods().ReceiveResource(station);
    EXPECT_TRUE(Goods().HasResource(station));
    // Takes the energy from 100 to 70, so the 100 below shows that a repeated grant refills it
    // though it adds no booster.
    session->energy->SpendEnergy(30);
    Goods().ReceiveResource(station);
    EXPECT_EQ(Boosters(EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY), 1u);
    EXPECT_EQ(session->energy->MaxEnergyValue(), 100);
    EXPECT_EQ(session->energy->Energy(), 100);
    // The crystals are paid out both times: 20 + 300 = 320.
    EXPECT_EQ(Wallet().Crystal(), 20 + 2 * 150);
}

TEST_F(GoodOperationsTest, TheFullBundleGrantsOnlyThePacksNotBoughtYet) {
    StartGoods();
    // Marks the almanac as bought before the bundle arrives; the bundle then leaves out its
    // booster and its 150 crystals.
    offers->RegisterAcceptedOffers({"gold_almanac"});
    Goods().ReceiveResource(FullAdditionalPack(500));
    EXPECT_EQ(Boosters(EBoosterType::EvilSpiritDamage), 1u);
    EXPECT_EQ(Boosters(EBoosterType::ADDITIONAL_CHARACTER_LEVELS_PERCENTS), 0u);
    EXPECT_EQ(Boosters(EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY), 1u);
    EXPECT_EQ(Wallet().Crystal(), 20 + 150 + 150 + 500);
    // The bundle registers the two packs it granted, so all three count as bought afterwards.
    for (const char* key : {"magic_sword", "gold_almanac", "charging_station"}) {
        EXPECT_TRUE(offers->IsOfferPurchased(key)) << key;
    }
}

}  // namespace
}  // namespace game::testing
