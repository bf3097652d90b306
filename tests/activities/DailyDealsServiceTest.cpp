#include "tests/activities/DailyDealsTestSupport.h"

#include "engine/log/Log.h"

namespace game::testing {
namespace {

using Price = EDailyDealPriceType;
using Type = EDailyDealType;

// The weighted draw of one slot: A weighs 30 and B 70; the drawn real is
// scripted, and a running sum that reaches it picks the deal.
TEST_F(DailyDealsTest, SlotDrawsItsDealByWeight) {
    struct Case {
        float drawn;
        const char* expected;
    };
    const Case cases[] = {{0.0f, "A"}, {29.9f, "A"}, {30.0f, "A"}, {30.1f, "B"}, {99.0f, "B"}, {100.0f, "B"}};
    catalogue.deals = {MakeDeal("A", Type::Crystal, Price::Crystal), MakeDeal("B", Type::Skulls, Price::Crystal)};
    catalogue.slots = {MakeSlot(0, {{"A", 30.0f}, {"B", 70.0f}})};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        folder.Clear();
        random->PushFloat(c.drawn);
        Start();
        ASSERT_NE(service->TryGetDeal(0), nullptr);
        EXPECT_EQ(service->TryGetDeal(0)->dealId, c.expected);
        EXPECT_TRUE(random->Exhausted());
    }
}

// Skill-point deals wait for the altar tutorial: they leave the draw, and a
// slot of nothing else stays empty with the warning.
TEST_F(DailyDealsTest, SkillPointDealsWaitForTheAltarTutorial) {
    settings.dealsCount = 2;
    catalogue.deals = {MakeDeal("points", Type::SkillPoint, Price::Crystal), MakeDeal("gems", Type::Crystal, Price::Crystal)};
    catalogue.slots = {MakeSlot(0, {{"points", 90.0f}, {"gems", 10.0f}}), MakeSlot(1, {{"points", 1.0f}})};
    tutorials.altarDone = false;
    random->PushFloat(5.0f);
    engine::log::Capture log;
    Start();
    EXPECT_EQ(service->TryGetDeal(0)->dealId, "gems");
    EXPECT_TRUE(service->IsSlotDealEmpty(1));
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "[DailyDeals] Available deal not found for slot 1"));

    // Once the tutorial is done the empty slot is drawn at the next start
    // alone; the other slot and the countdown stay.
    tutorials.altarDone = true;
    Hours(2);
    random->PushFloat(0.5f);
    Restart();
    EXPECT_EQ(service->TryGetDeal(0)->dealId, "gems");
    EXPECT_EQ(service->TryGetDeal(1)->dealId, "points");
    EXPECT_NEAR(service->ResetSecondsLeft(), 22 * 3600.0f, 1.0f);
}

// A purchase checks, charges and grants as one step: every refusal charges
// nothing, a grant that gives nothing is refunded, and a sold-out deal is
// refused.
TEST_F(DailyDealsTest, PurchaseRefusalsChargeNothing) {
    struct Case {
        const char* name;
        Price price;
        Type type;
        std::int32_t crystals;
        bool roomHasPlace;
        bool grantWorks;
        EDealPurchase first;
        int granted;
        std::int32_t crystalsAfter;
    };
    const Case cases[] = {
        {"bought", Price::Crystal, Type::Crystal, 100, true, true, EDealPurchase::Bought, 1, 90},
        {"short", Price::Crystal, Type::Crystal, 9, true, true, EDealPurchase::NotEnough, 0, 9},
        {"no place", Price::Crystal, Type::Unit, 100, false, true, EDealPurchase::CannotReceive, 0, 100},
        {"grant fails", Price::Crystal, Type::Crystal, 100, true, false, EDealPurchase::Refunded, 0, 100},
        {"ad deal", Price::RewardedVideo, Type::Crystal, 100, true, true, EDealPurchase::NotAvailable, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Clear();
        catalogue.deals = {MakeDeal("deal", c.type, c.price, 10)};
        catalogue.slots = {MakeSlot(0, {{"deal", 1.0f}})};
        purse = TestPurse{};
        purse.crystals = c.crystals;
        purse.roomHasPlace = c.roomHasPlace;
        purse.grantWorks = c.grantWorks;
        random->PushFloat(0.5f);
        Start();
        EXPECT_EQ(service->BuyDeal(0), c.first);
        EXPECT_EQ(static_cast<int>(purse.granted.size()), c.granted);
        EXPECT_EQ(purse.crystals, c.crystalsAfter);
        EXPECT_EQ(service->TryGetDeal(0)->dealsCount, c.granted);
        // The second tap: sold out after a purchase, refused like the first otherwise.
        EXPECT_EQ(service->BuyDeal(0), c.granted == 1 ? EDealPurchase::NotAvailable : c.first);
        EXPECT_EQ(purse.crystals, c.crystalsAfter);
        EXPECT_LE(static_cast<int>(purse.granted.size()), 1);
    }
    EXPECT_EQ(service->BuyDeal(3), EDealPurchase::NotAvailable);
}

// A deal for an ad is granted after the video only while its slot still
// holds it, once.
TEST_F(DailyDealsTest, AdDealIsGrantedOnlyWhileItsSlotHoldsIt) {
    catalogue.deals = {MakeDeal("ad", Type::Crystal, Price::RewardedVideo), MakeDeal("other", Type::Crystal, Price::RewardedVideo)};
    catalogue.slots = {MakeSlot(0, {{"ad", 1.0f}, {"other", 0.0f}}, 2)};
    random->PushFloat(0.5f);
    Start();
    EXPECT_EQ(service->GrantAdDeal(0, "other"), EDealPurchase::NotAvailable);
    EXPECT_EQ(service->GrantAdDeal(0, "ad"), EDealPurchase::Bought);
    EXPECT_EQ(service->GrantAdDeal(0, "ad"), EDealPurchase::Bought);
    EXPECT_EQ(service->GrantAdDeal(0, "ad"), EDealPurchase::NotAvailable);
    EXPECT_EQ(purse.granted.size(), 2u);
    EXPECT_EQ(purse.charges, 0);
}

// The refresh by ad: one per period, its allowance back when the period
// ends (also across a restart); the crystal refresh stays available and
// restarts the reset countdown.
TEST_F(DailyDealsTest, ManualRefreshAllowanceAndItsTimer) {
    catalogue.deals = {MakeDeal("deal", Type::Crystal, Price::Crystal)};
    catalogue.slots = {MakeSlot(0, {{"deal", 1.0f}})};
    random->PushFloats({0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    Start();
    EXPECT_TRUE(service->CanManualResetDeals());
    Hours(1);
    EXPECT_TRUE(service->TryManualResetDeals());
    EXPECT_FALSE(service->CanManualResetDeals());
    EXPECT_FALSE(service->TryManualResetDeals());
    Hours(1);
    EXPECT_EQ(service->CrystalResetDeals(), EDealPurchase::Bought);
    EXPECT_EQ(purse.crystals, 100 - DailyDealsService::kResetCrystalPrice);
    EXPECT_NEAR(service->ResetSecondsLeft(), 24 * 3600.0f, 1.0f);

    // Restarted an hour later the refresh is still used; the allowance comes
    // back one period after the refresh was used.
    Hours(1);
    Restart();
    EXPECT_FALSE(service->CanManualResetDeals());
    Hours(1.9);
    service->UpdateTimers();
    EXPECT_FALSE(service->CanManualResetDeals());
    Hours(0.2);
    service->UpdateTimers();
    EXPECT_TRUE(service->CanManualResetDeals());
    EXPECT_EQ(service->GetData().manualResetCount, 0);
}

// The crystal refresh charges only when it redraws: not before the start,
// not short of crystals, not without deals to draw.
TEST_F(DailyDealsTest, CrystalRefreshChargesOnlyWhenItRedraws) {
    catalogue.deals = {MakeDeal("deal", Type::Crystal, Price::Crystal)};
    catalogue.slots = {MakeSlot(0, {{"deal", 1.0f}})};
    service = std::make_shared<DailyDealsService>();
    service->Construct(&settings, &catalogue, world, purse, tutorials, clock, *random, nullptr, nullptr);
    EXPECT_EQ(service->CrystalResetDeals(), EDealPurchase::NotAvailable);
    random->PushFloat(0.5f);
    service->Initialize();
    purse.crystals = 11;
    EXPECT_EQ(service->CrystalResetDeals(), EDealPurchase::NotEnough);
    EXPECT_EQ(purse.crystals, 11);
    EXPECT_TRUE(random->Exhausted());
}

// The full reset: a first start draws all, a start within the period keeps
// the purchases, a start after it draws again.
TEST_F(DailyDealsTest, DealsAreDrawnAgainAfterTheResetPeriod) {
    catalogue.deals = {MakeDeal("deal", Type::Crystal, Price::Crystal)};
    catalogue.slots = {MakeSlot(0, {{"deal", 1.0f}})};
    random->PushFloat(0.5f);
    Start();
    EXPECT_EQ(service->GetData().lastResetTimestamp, clock.UtcNowTicks());
    ASSERT_EQ(service->BuyDeal(0), EDealPurchase::Bought);
    Hours(23);
    Restart();
    EXPECT_EQ(service->TryGetDeal(0)->dealsCount, 1);
    Hours(1.01);
    random->PushFloat(0.5f);
    Restart();
    EXPECT_EQ(service->TryGetDeal(0)->dealsCount, 0);
    EXPECT_TRUE(random->Exhausted());
}

// Saved counts and moments out of range are held with a warning: a reset
// or a refresh in the future counts as now (the period never runs longer
// than itself), counts go back within 0 and their limits.
TEST_F(DailyDealsTest, SavedValuesOutOfRangeAreHeld) {
    catalogue.deals = {MakeDeal("deal", Type::Crystal, Price::Crystal)};
    catalogue.slots = {MakeSlot(0, {{"deal", 1.0f}})};
    random->PushFloat(0.5f);
    Start();
    DailyDealsData saved = service->GetData();
    saved.lastResetTimestamp = clock.UtcNowTicks() + 10 * engine::TicksPerDay;
    saved.lastManualResetTimestamp = clock.UtcNowTicks() + engine::TicksPerDay;
    saved.manualResetCount = -3;
    saved.dailyDeals.Find(0)->dealsCount = -2;
    WriteFile(saved);
    engine::log::Capture log;
    Start();
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "lies in the future"));
    EXPECT_NEAR(service->ResetSecondsLeft(), 24 * 3600.0f, 1.0f);
    EXPECT_LE(service->ManualResetSecondsLeft(), 4 * 3600.0f);
    EXPECT_EQ(service->GetData().manualResetCount, 0);
    EXPECT_EQ(service->TryGetDeal(0)->dealsCount, 0);

    // A negative saved price drops the slot, which is drawn again.
    saved = service->GetData();
    saved.dailyDeals.Find(0)->crystalPrice = -5;
    WriteFile(saved);
    random->PushFloat(0.5f);
    Start();
    EXPECT_EQ(service->TryGetDeal(0)->crystalPrice, 10);
}

}  // namespace
}  // namespace game::testing
