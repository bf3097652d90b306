/*
 * Drives the energy store inside a running session and checks what a purchase or a rewarded ad
 * costs, grants and counts. The tests open the windows, then the store through the popup queue,
 * act on it, and read back the energy, the wallet and the saved counters. Price, ads left and
 * resets depend on the clock, so the order of clock steps and openings matters. A purchase or a
 * watched ad closes the store, hence the repeated openings.
 */
#include <string>
#include <vector>

#include "economy/energy/PlayerEnergy.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "economy/energy/ui/PlayerEnergyStore.h"
#include "engine/log/Log.h"
#include "engine/time/Ticks.h"
#include "tests/support/EconomyWindowsSession.h"

namespace game::testing {
namespace {

class PlayerEnergyStoreTest : public EconomyWindowsTest {
protected:
    void SetUp() override {
        // 09:00 local time on a plain day, so that a day of purchases fits before midnight.
        clock.SetUtcNowTicks(engine::ManualClock::DefaultUtcTicks + 9 * engine::TicksPerHour);
    }
    // Opens the store through the popup queue, as the HUD's energy widget does.
    void OpenStore() {
        // The request is only queued, so frames are run before the store is looked at. The ASSERT
        // leaves just this helper when it fails; the calling test goes on.
        Store().EnqueueShow();
        session->Frames(12);
        ASSERT_TRUE(Store().IsOpen());
    }
    PlayerEnergy& Energy() const { return *session->energy; }
    const energy::data::PlayerEnergyStore& Counters() const {
        return session->energyService->GetData().PlayerEnergyStore;
    }
    // The clock takes seconds: 0.25 hours is 900 seconds.
    void Hours(double hours) { clock.Advance(hours * 3600.0); }
};

TEST_F(PlayerEnergyStoreTest, ThePriceGrowsWithEachPurchaseOfTheDayAndFallsBackAtMidnight) {
    Open();
    ASSERT_TRUE(Store().Initialized()) << "the energy mechanic is on";
    SetCrystals(100);
    // Each purchase reports the crystals it took and the balance left.
    std::vector<std::string> reports;
    // The lambda holds a reference to reports, so reports is declared first and outlives the
    // connection.
    auto connection = session->signals->Subscribe<AnalyticsSignal>([&reports](const AnalyticsSignal& signal) {
        if (signal.eventName() != "Hard_Currency_Update") return;
        auto parameters = signal.parameters();
        reports.push_back(parameters["ID"] + " " + parameters["Price"] + " " + parameters["CrystalBalance"]);
    });
    struct Purchase {
        std::int32_t price;
        std::int32_t crystalsLeft;
    };
    // The price rises by 5 with each purchase of the day: 100 - 5 = 95, 95 - 10 = 85, 85 - 15 =
    // 70.
    for (const Purchase p : {Purchase{5, 95}, Purchase{10, 85}, Purchase{15, 70}}) {
        SCOPED_TRACE(p.price);
        OpenStore();
        EXPECT_EQ(Store().GetEnergyPrice(), p.price);
        const std::int32_t energy = Energy().Energy();
        ASSERT_TRUE(Store().BuyEnergy());
        // Fifty, even past the maximum.
        EXPECT_EQ(Energy().Energy(), energy + 50);
        EXPECT_EQ(Wallet().Crystal(), p.crystalsLeft);
        EXPECT_FALSE(Store().IsOpen());
        Hours(1);
    }
    EXPECT_EQ(Counters().PurchasesEnergyQuantity, 3);
    EXPECT_EQ(reports, (std::vector<std::string>{"Energy_Buy 5 95", "Energy_Buy 10 85", "Energy_Buy 15 70"}));
    EXPECT_TRUE(Store().IsCanShowTimeToResetText());

    // 23:50 local: ten minutes to the reset; the price stands.
    OpenStore();
    clock.SetUtcNowTicks(engine::ManualClock::DefaultUtcTicks + 23 * engine::TicksPerHour + 50 * engine::TicksPerMinute);
    EXPECT_EQ(Store().TimeToReset(), (std::pair<std::int64_t, std::int64_t>{0, 10}));
    // Three purchases are counted, so the fourth would cost 5 * (3 + 1) = 20.
    EXPECT_EQ(Store().GetEnergyPrice(), 20);
    // Past midnight, while the store stays open, the price falls back.
    Hours(0.25);
    // 23:50 plus a quarter of an hour is 00:05 of the next day; the frames let the open store
    // notice it before the price is read.
    session->Frames(12);
    EXPECT_EQ(Store().GetEnergyPrice(), 5);
    EXPECT_EQ(Counters().PurchasesEnergyQuantity, 0);
    EXPECT_FALSE(Store().IsCanShowTimeToResetText());
}

TEST_F(PlayerEnergyStoreTest, APurchaseThatCannotBePaidChangesNothingAndOpensTheCrystalNotice) {
    Open();
    // One crystal short of the first price of 5.
    SetCrystals(4);
    OpenStore();
    const std::int32_t energy = Energy().Energy();
    EXPECT_FALSE(Store().BuyEnergy());
    EXPECT_EQ(Energy().Energy(), energy);
    EXPECT_EQ(Wallet().Crystal(), 4);
    EXPECT_EQ(Counters().PurchasesEnergyQuantity, 0);
    EXPECT_EQ(Store().GetEnergyPrice(), 5);
    EXPECT_TRUE(IsOpen("NotEnoughResourcesPopup"));
}

TEST_F(PlayerEnergyStoreTest, FourAdsAWindowThatEndsFourHoursAfterTheLastAd) {
    Open();
    LoadAd();
    for (int ad = 0; ad < 4; ++ad) {
        SCOPED_TRACE(ad);
        OpenStore();
        EXPECT_EQ(Store().AdsLeft(), 4 - ad);
        const std::int32_t energy = Energy().Energy();
        Store().AdvertisingButtonTapped();
        WatchAd();
        EXPECT_EQ(Energy().Energy(), energy + 10);
        EXPECT_FALSE(Store().IsOpen());
        // After the last turn an ad is still loaded, so the button is refused below for the count
        // and not for want of an ad.
        LoadAd();
        // Ads are watched at about 9, 10, 11 and 12 o'clock, and the loop ends at about 13.
        Hours(1);
    }
    OpenStore();
    EXPECT_EQ(Store().AdsLeft(), 0);
    EXPECT_FALSE(Store().AdButtonInteractable());
    {
        engine::log::Capture capture;
        Store().AdvertisingButtonTapped();
        EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "You try show ad! But \"QuantityAdDisplays\" is max!"));
        EXPECT_FALSE(ads.CurrentAd().has_value());
    }
    Store().ExitButtonClick();
    // Four hours after the first ad but not after the last: still none.
    Hours(1.5);
    // Now about 14:30: five and a half hours after the first ad, two and a half after the last.
    OpenStore();
    EXPECT_EQ(Store().AdsLeft(), 0);
    Store().ExitButtonClick();
    // Past four hours after the last ad: four again.
    Hours(2);
    // About 16:30, four and a half hours after the last ad.
    OpenStore();
    EXPECT_EQ(Store().AdsLeft(), 4);
}

TEST_F(PlayerEnergyStoreTest, AClockSetBackNeitherResetsTheCountersNorGrantsAnything) {
    Open();
    SetCrystals(100);
    LoadAd();
    OpenStore();
    ASSERT_TRUE(Store().BuyEnergy());
    for (int ad = 0; ad < 4; ++ad) {
        OpenStore();
        Store().AdvertisingButtonTapped();
        WatchAd();
        LoadAd();
    }
    const std::int32_t energy = Energy().Energy();
    // The device clock goes two days back.
    clock.SetUtcNowTicks(clock.UtcNowTicks() - 2 * engine::TicksPerDay);
    session->Frames(12);
    OpenStore();
    // 10 is the second price of a day: the purchase made before the clock change still counts.
    EXPECT_EQ(Store().GetEnergyPrice(), 10);
    EXPECT_EQ(Store().AdsLeft(), 0);
    EXPECT_EQ(Energy().Energy(), energy);
    EXPECT_EQ(Counters().PurchasesEnergyQuantity, 1);
    EXPECT_EQ(Counters().AdDisplaysQuantity, 4);
}

TEST_F(PlayerEnergyStoreTest, ACancelledAdGrantsNothingAndTheButtonWorksAgain) {
    Open();
    LoadAd();
    OpenStore();
    const std::int32_t energy = Energy().Energy();
    Store().AdvertisingButtonTapped();
    EXPECT_FALSE(Store().AdButtonInteractable()) << "an ad is on screen";
    ASSERT_TRUE(ads.CloseAd());
    EXPECT_EQ(Energy().Energy(), energy);
    EXPECT_EQ(Store().AdsLeft(), 4);
    EXPECT_TRUE(Store().IsOpen());
    // No new ad is loaded yet; closing the ad is enough to bring the button back.
    EXPECT_TRUE(Store().AdButtonInteractable());
    LoadAd();
    Store().AdvertisingButtonTapped();
    WatchAd();
    EXPECT_EQ(Energy().Energy(), energy + 10);
}

TEST_F(PlayerEnergyStoreTest, TheCountersAreSavedAndComeBack) {
    Open();
    SetCrystals(100);
    OpenStore();
    ASSERT_TRUE(Store().BuyEnergy());
    OpenStore();
    ASSERT_TRUE(Store().BuyEnergy());
    session->Quit();
    Restart();
    OpenStore();
    // Two saved purchases make the next one the third: 5 * 3 = 15. A store that began from fresh
    // counters would ask 5.
    EXPECT_EQ(Store().GetEnergyPrice(), 15);
}

}  // namespace
}  // namespace game::testing
