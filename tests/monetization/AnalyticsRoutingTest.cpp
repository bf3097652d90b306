/*
 * Fires analytics signals on a bus and checks what the service passes on to two recording SDKs.
 * Both recorders append to one log owned by the fixture, so a single comparison covers the
 * receiver, the name, the parameters and the order between the SDKs. The routing tests clear that
 * log before each case and then fire the signal as its base type. The last test goes around the
 * bus and calls the service directly.
 */
#include "monetization/analytics/AnalyticsService.h"

#include "economy/analytics/EnergyOfPlayerIsOver.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "economy/analytics/PlayerLevelUppedSignal.h"
#include "economy/analytics/PlayerReceiveEnergyFromStore.h"
#include "economy/analytics/PlayerReceivedOfflineIncomeSignal.h"
#include "economy/analytics/RouletteScrolledSignal.h"
#include "economy/analytics/TutorialStagePassedSignal.h"
#include "economy/shop/UnitShopPurchasedSignal.h"
#include "engine/sdk/analytics/IAttributionTracker.h"
#include "engine/sdk/analytics/IEventAnalytics.h"
#include "engine/signal/SignalBus.h"
#include "field/analytics/NewMaxMergedSignal.h"
#include "field/analytics/UnitMergedSignal.h"
#include "foundation/analytics/PopupClosedSignal.h"
#include "foundation/analytics/PopupOpenedSignal.h"
#include "gods/altar/AltarPurchaseSignals.h"
#include "gods/analytics/CharacterLevelUppedSignal.h"
#include "gods/analytics/SkillLevelUppedSignal.h"
#include "loot/spirits/SpiritDefeatedSignal.h"
#include "monetization/analytics/AdsProcessSignal.h"
#include "tests/monetization/analytics/UnraisedSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::sdk::EventParameter;

// One delivery as a recorder saw it, with sdk set to "events" or "tracker". The defaulted
// comparison includes the parameter vector, so the same parameters in another order count as a
// difference.
struct Sent {
    std::string sdk;
    std::string name;
    std::vector<EventParameter> parameters;
    bool operator==(const Sent&) const = default;
};

// Both SDKs write into one log, so the order between them shows.
class EventSdk final : public engine::sdk::IEventAnalytics {
public:
    // Only a reference is kept, so the log has to outlive the recorder.
    explicit EventSdk(std::vector<Sent>& log) : log_(log) {}
    // The callback is dropped, so no dependency status is ever reported; the tests expect events
    // to arrive all the same.
    void CheckAndFixDependencies(std::function<void(engine::sdk::DependencyStatus)>) override {}
    void InitializeDefaultApp() override {}
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        log_.push_back({"events", name, parameters});
    }

private:
    std::vector<Sent>& log_;
};

// Besides logging events, this recorder remembers the other calls made to it, so a test can also
// check that something did not happen, such as a flush.
class TrackerSdk final : public engine::sdk::IAttributionTracker {
public:
    explicit TrackerSdk(std::vector<Sent>& log) : log_(log) {}
    void SetDebugMode(bool debug) override { this->debug = debug; }
    // The text stays empty until the first start, and a later start overwrites it.
    void Start(const std::string& key) override { startedWith = key; }
    void TrackEvent(const std::string& name, const std::vector<EventParameter>& values) override {
        log_.push_back({"tracker", name, values});
    }
    void Flush() override { ++flushes; }
    void TrackPurchase(const engine::sdk::StoreProduct&) override { ++purchases; }

    bool debug = false;
    std::string startedWith;
    int flushes = 0;
    int purchases = 0;

private:
    std::vector<Sent>& log_;
};

class AnalyticsRoutingTest : public ::testing::Test {
protected:
    // The signal type is declared on the bus before the service is given that bus. The two keys
    // differ, so a test can tell which one the tracker was started with.
    AnalyticsRoutingTest() : events(log), tracker(log) {
        bus.Declare<AnalyticsSignal>();
        service.sdkKeyAndroid = "48213709561284037715";
        service.sdkKeyIos = "90372184650918273645";
        service.Construct(bus, &events, &tracker);
    }

    // The order of these members matters. The log comes first because both recorders hold a
    // reference to it, and the service comes last so that it is destroyed before the bus and the
    // recorders it was given.
    std::vector<Sent> log;
    EventSdk events;
    TrackerSdk tracker;
    engine::SignalBus bus;
    AnalyticsService service;
};

// Every event of the game: its name and its keys in the order sent.
TEST_F(AnalyticsRoutingTest, EverySignalReachesBothSdksWithItsNameAndOrderedParameters) {
    // The signal is held through a pointer to its base, which lets one table mix all the signal
    // classes without slicing them.
    struct Case {
        std::shared_ptr<AnalyticsSignal> signal;
        std::string name;
        std::vector<EventParameter> parameters;
    };
    using P = std::vector<EventParameter>;
    // Numbers given to a constructor are expected as text, so 12 becomes "12", while text passes
    // unchanged: "1,5" keeps its comma. A signal without parameters still has to arrive, with an
    // empty list. A new signal class needs its own row here, as nothing collects them by itself.
    const std::vector<Case> cases = {
        {std::make_shared<AdsProcessSignal>(AdsProcessSignal::AdType::Rewarded, "PlayerEnergyStore",
                                            AdsProcessSignal::AdState::Finished),
         "Ads_Shown", P{{"Type", "Rewarded"}, {"Placement", "PlayerEnergyStore"}, {"State", "Finished"}}},
        {std::make_shared<AltarItemsBuySignal>(12), "Altar_Items_Buy", P{{"CrystalsSpend", "12"}}},
        {std::make_shared<AltarPremiumBuySignal>(30), "Altar_Premium_Buy", P{{"CrystalsSpend", "30"}}},
        {std::make_shared<AltarSkipBuySignal>(5), "Altar_Skip_Buy", P{{"CrystalsSpend", "5"}}},
        {std::make_shared<CharacterLevelUppedSignal>("Goddess_2", "4"), "God_Level_Up",
         P{{"ID", "Goddess_2"}, {"Level", "4"}}},
        {std::make_shared<EnergyOfPlayerIsOver>(), "Energy_Is_Over", P{}},
        {std::make_shared<HardCurrencyUpdateSignal>("Energy_Buy", 10, 95), "Hard_Currency_Update",
         P{{"ID", "Energy_Buy"}, {"Price", "10"}, {"CrystalBalance", "95"}}},
        {std::make_shared<NewMaxMergedSignal>(7, EAnalyticSystem::All), "NewMaxMerged", P{{"level", "7"}}},
        {std::make_shared<PlayerLevelUppedSignal>("3", "0", "5", "1.2K", "40", "12"), "Level_Start",
         P{{"ID", "3"}, {"Gold", "0"}, {"Crystal", "5"}, {"GoldBalance", "1.2K"}, {"CrystalBalance", "40"},
           {"CellBalance", "12"}}},
        {std::make_shared<PlayerReceivedOfflineIncomeSignal>(AnalyticsParameters{{"K", "2.5"},
                                                                                 {"Type", "Rewarded"},
                                                                                 {"Gold", "300"},
                                                                                 {"Crystal", "0"},
                                                                                 {"GoldBalance", "900"},
                                                                                 {"CrystalBalance", "4"}}),
         "Offline_Reward",
         P{{"K", "2.5"}, {"Type", "Rewarded"}, {"Gold", "300"}, {"Crystal", "0"}, {"GoldBalance", "900"},
           {"CrystalBalance", "4"}}},
        {std::make_shared<PlayerReceiveEnergyFromStore>("RV"), "Energy_Buy", P{{"type", "RV"}}},
        {std::make_shared<PopupClosedSignal>("ShopPopup", EAnalyticSystem::All), "PopupClosed",
         P{{"name", "ShopPopup"}}},
        {std::make_shared<PopupOpenedSignal>("ShopPopup", EAnalyticSystem::All), "PopupOpened",
         P{{"name", "ShopPopup"}}},
        {std::make_shared<RouletteScrolledSignal>("1,5"), "RouletteScroll", P{{"multiplicator", "1,5"}}},
        {std::make_shared<SkillLevelUppedSignal>("Goddess_1", "Endowment", "2", "40"), "God_Skill_Up",
         P{{"ID", "Goddess_1"}, {"SkillID", "Endowment"}, {"Level", "2"}, {"Price", "40"}}},
        {std::make_shared<SpiritDefeatedSignal>("12", "2.5"), "Monster_Killed", P{{"Taps", "12"}, {"Damage", "2.5"}}},
        {std::make_shared<TutorialStagePassedSignal>("15"), "Tutorial", P{{"Stage", "15"}}},
        {std::make_shared<UnitMergedSignal>("04", EAnalyticSystem::All), "Puppet_New", P{{"Level", "04"}}},
        {std::make_shared<UnitShopPurchasedSignal>(3, "0", "RV"), "Puppet_Buy",
         P{{"Level", "3"}, {"Price", "0"}, {"PriceType", "RV"}}},
        {std::make_shared<CrystaBalanceUpdatedSignal>("", 5, 20), "CrystaBalanceUpdatedSignal",
         P{{"source", ""}, {"amount", "5"}, {"balance", "20"}}},
        {std::make_shared<CrystalsPurchasedSignal>("", 9), "CrystalsPurchasedSignal", P{{"item", ""}, {"price", "9"}}},
        {std::make_shared<ShowAdClickedSignal>("a"), "ShowAdClicked", P{{"id", "a"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The type is named explicitly because the service is reached through the base signal,
        // whatever the concrete class is.
        bus.Fire<AnalyticsSignal>(*c.signal);
        // Comparing the whole log also catches a second delivery or a tracker that is served
        // before the event SDK.
        EXPECT_EQ(log, (std::vector<Sent>{{"events", c.name, c.parameters}, {"tracker", c.name, c.parameters}}));
    }
}

// The same signal class is fired with four masks, so only the mask can explain a difference in who
// receives it.
TEST_F(AnalyticsRoutingTest, TheMaskPicksTheSdks) {
    struct Case {
        EAnalyticSystem mask;
        std::vector<std::string> sdks;
    };
    // None expects an empty log although the signal is fired, and All expects both names with the
    // event SDK first.
    const std::vector<Case> cases = {{EAnalyticSystem::None, {}},
                                     {EAnalyticSystem::EventAnalytics, {"events"}},
                                     {EAnalyticSystem::AttributionTracker, {"tracker"}},
                                     {EAnalyticSystem::All, {"events", "tracker"}}};
    for (const Case& c : cases) {
        log.clear();
        // The signal is a temporary that ends with this statement; the log can still be read
        // afterwards because the recorders store their own copies of the name and parameters.
        bus.Fire<AnalyticsSignal>(PopupOpenedSignal("X", c.mask));
        std::vector<std::string> sdks;
        for (const Sent& sent : log) sdks.push_back(sent.sdk);
        EXPECT_EQ(sdks, c.sdks) << static_cast<int>(c.mask);
    }
    // Sending alone must not flush the tracker, and the count covers all four cases because it is
    // not reset between them.
    EXPECT_EQ(tracker.flushes, 0);
}

TEST_F(AnalyticsRoutingTest, TheTrackerStartsWithTheFirstKeyAndTheLogLineListsTheParameters) {
    // The fixture only constructs the service, so the start is asked for here. Both platform keys
    // are filled in, and the Android one is expected to win where this test runs.
    service.StartTracker();
    EXPECT_EQ(tracker.startedWith, "48213709561284037715");
    // The description needs neither the bus nor a recorder. It joins the pairs with commas and no
    // spaces, in the order they are sent, with the numbers 10 and 95 written as text.
    EXPECT_EQ(AnalyticsService::DescribeEvent(HardCurrencyUpdateSignal("Energy_Buy", 10, 95)),
              "Event Hard_Currency_Update sent to tracker with {ID=Energy_Buy,Price=10,CrystalBalance=95}");
}

}  // namespace
}  // namespace game
