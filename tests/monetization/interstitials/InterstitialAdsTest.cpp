/*
 * Tests when a full-screen ad may be shown and how ads are loaded, retried and replaced. A request
 * names a placement and passes through the call sites to the mediator, which joins the launch
 * condition with the service that shows the ad over a local mediation. Time moves by hand in
 * quarter seconds, so intervals and waits can be compared exactly. A closed ad restarts the
 * minimum interval, saves its moment and asks for the next ad, while a failed load or show leads
 * to a retry after a wait.
 */
#include "monetization/interstitials/InterstitialAdsLaunchCondition.h"
#include "monetization/interstitials/InterstitialAdsMediator.h"
#include "monetization/interstitials/InterstitialAdsService.h"
#include "monetization/interstitials/InterstitialCallSites.h"
#include "monetization/interstitials/IPremiumOfferHistory.h"
#include "monetization/interstitials/IPurchaseHistory.h"

#include "engine/sdk/ads/LocalAdMediation.h"
#include "engine/time/FrameTime.h"
#include "tests/economy/EconomyTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

struct Purchases final : IPurchaseHistory {
    bool HasPurchaseBeenMade() const override { return made; }
    bool made = false;
};

// Answers for the max-gods offers by name.
struct PremiumOffers final : IPremiumOfferHistory {
    bool IsOfferEnabledAndShown(std::string_view name) const override {
        asked.push_back(std::string(name));
        return std::find(shown.begin(), shown.end(), std::string(name)) != shown.end();
    }
    // One max-gods offer counts as shown by default, so this condition holds until a case clears
    // or replaces the list.
    std::vector<std::string> shown{"MaxGodsCrystal"};
    mutable std::vector<std::string> asked;
};

// The interstitial unit over the local mediation, the launch condition and
// the four moments' chains. Realtime and the mediation's countdowns run by
// hand; the remote values are the shipped defaults.
class InterstitialFixture : public EconomyTest {
public:
    using EconomyTest::remote;

protected:
    // Leaves the fixture with the switches, levels and offers in place for a show, so that the
    // interval is what still has to run. The cases change the remote values after this point, and
    // the condition has to follow them at the next request.
    void SetUp() override {
        EconomyTest::SetUp();
        remote.longs["interstitial_puppet_buy"] = 5;
        remote.longs["interstitial_god_up"] = 1;
        remote.longs["interstitial_lvl_puppet"] = 1;
        remote.longs["interstitial_min_interval"] = 120;
        remote.texts["interstitial_lvl_up"] = "true";
        remote.texts["interstitial_booster"] = "true";
        service.Construct(&bus, &random);
        service.Initialize("85f0d42be");
        condition.Construct(remote, clock, purchases, offers, nullptr, nullptr, &service, nullptr);
        // A callback rather than a copied number: a case can change highestLevel after the set-up
        // and the next check sees it.
        condition.highestUnlockedDollLevel = [this] { return highestLevel; };
        // Subscribed before Load, yet loading adds nothing to the count: later tests expect
        // exactly 1 after their first save.
        saves = condition.OnSaveData.Subscribe([this](ISavedData<InterstitialData>&) { ++saveCount; });
        condition.Load();
        service.Load();
        // These 1.5 seconds already count toward the interval that began with the condition's
        // load.
        Pass(1.5);
    }

public:
    // Lets realtime, the retries and the mediation's countdowns run.
    void Pass(double seconds) {
        // A quarter is exact in binary, so adding up steps brings no rounding error. A duration
        // that is not a multiple of it runs on to the end of its last step.
        const double step = 0.25;
        for (double t = 0; t < seconds - 1e-9; t += step) {
            clock.Advance(step);
            condition.AdvanceRealtime(step);
            // The service moves before the mediation, so a retry wait set by an answer in Tick
            // starts with the next step and loses nothing in this one.
            service.AdvanceRealtime(step);
            engine::FrameTime time;
            time.deltaTime = time.unscaledDeltaTime = step;
            mediation.Tick(time);
        }
    }
    bool InterstitialOnScreen() const {
        // The ad on screen may belong to another unit, so its presence alone is not enough.
        return mediation.CurrentAd().has_value() && mediation.CurrentAd()->unit == engine::sdk::AdUnit::Interstitial;
    }

    // Members are built in this order and destroyed in reverse. The service needs the mediation's
    // address, the mediator refers to the condition and the service, and the call sites refer to
    // the mediator, so each must stay below what it uses. The subscription comes last and is
    // dropped first.
    engine::sdk::LocalAdMediation mediation;
    InterstitialAdsService service{&mediation};
    InterstitialAdsLaunchCondition condition;
    Purchases purchases;
    PremiumOffers offers;
    InterstitialAdsMediator mediator{condition, service};
    InterstitialCallSites sites{mediator};
    int highestLevel = 3;
    int saveCount = 0;
    engine::Connection saves;
};

struct ConditionCase {
    // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    std::string placement;
    // Runs after SetUp and before the waiting time; null changes nothing.
    std::function<void(InterstitialFixture&)> change;
    // Counted from the start of the interval inside SetUp, not from SetUp's end. With 0 no further
    // time passes.
    double secondsAfterStart;
    bool shown;
};

class LaunchConditions : public InterstitialFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(LaunchConditions, EachConditionStopsTheChainAlone) {
    const ConditionCase& c = GetParam();
    if (c.change) c.change(*this);
    // For 120.25 this runs another 118.75 seconds, which with the 1.5 from SetUp makes 481 steps
    // of a quarter second.
    if (c.secondsAfterStart > 0) Pass(c.secondsAfterStart - 1.5);
    EXPECT_EQ(sites.TryShow(c.placement), c.shown);
    EXPECT_EQ(InterstitialOnScreen(), c.shown);
}

std::vector<ConditionCase> Cases() {
    using F = InterstitialFixture;
    const std::string levelUp = "LvlUpPopupClose";
    // Each refusal differs in one respect from a case that shows. A text switch must be exactly
    // "true", so "True" turns it off, and a number switch is off at 0. The doll level passes when
    // it equals the remote one (3 against 3), but the interval must be exceeded: 120 seconds are
    // refused and 120.25 are enough.
    return {
        {"LevelUpWhenAllHold", levelUp, nullptr, 121, true},
        {"DollBuyWhenAllHold", "PuppetBuy", nullptr, 121, true},
        {"SkillWhenAllHold", "GodUp", nullptr, 121, true},
        {"DeclinedOfferWhenAllHold", "BoosterOfferClose", nullptr, 121, true},
        {"UnknownMoment", "Somewhere", nullptr, 121, false},
        {"NoAdsPack", levelUp, [](F& f) { f.condition.DisableInterstitialsAds(); }, 121, false},
        {"LevelUpSwitchCapitalTrue", levelUp, [](F& f) { f.remote.texts["interstitial_lvl_up"] = "True"; }, 121, false},
        {"DollBuySwitchZero", "PuppetBuy", [](F& f) { f.remote.longs["interstitial_puppet_buy"] = 0; }, 121, false},
        {"SkillSwitchZero", "GodUp", [](F& f) { f.remote.longs["interstitial_god_up"] = 0; }, 121, false},
        {"OfferSwitchFalse", "BoosterOfferClose", [](F& f) { f.remote.texts["interstitial_booster"] = "false"; }, 121,
         false},
        {"OtherMomentsSwitchDoesNotMatter", "GodUp", [](F& f) { f.remote.texts["interstitial_lvl_up"] = "no"; }, 121,
         true},
        {"DollLevelBelow", levelUp, [](F& f) { f.highestLevel = 0; }, 121, false},
        {"DollLevelAtTheEdge", levelUp, [](F& f) { f.remote.longs["interstitial_lvl_puppet"] = 3; }, 121, true},
        {"DollLevelSwitchZero", levelUp, [](F& f) { f.remote.longs["interstitial_lvl_puppet"] = 0; }, 121, false},
        {"IntervalExactly", levelUp, nullptr, 120, false},
        {"IntervalJustPast", levelUp, nullptr, 120.25, true},
        {"IntervalFromRemote", levelUp, [](F& f) { f.remote.longs["interstitial_min_interval"] = 30; }, 31, true},
        {"NoMaxGodsOfferShown", levelUp, [](F& f) { f.offers.shown.clear(); }, 121, false},
        {"MaxGodsForMoneyShown", levelUp, [](F& f) { f.offers.shown = {"MaxGodsIAP"}; }, 121, true},
        {"APurchaseWasMade", levelUp, [](F& f) { f.purchases.made = true; }, 121, false},
        {"NoneLoaded", levelUp,
         [](F& f) {
             // The wait has to be inside the change, because the ad must be used up after the
             // interval has run. The case then adds no time, so the retry cannot bring a new ad
             // before the request under test.
             f.mediation.ScriptShow(false);
             f.Pass(120);
             f.sites.TryShow("LvlUpPopupClose");  // the failed show uses the loaded one up
         },
         0, false},
    };
}

INSTANTIATE_TEST_SUITE_P(Interstitials, LaunchConditions, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ConditionCase>& info) { return info.param.name; });

TEST_F(InterstitialFixture, TheWallClockMovingNeitherShowsOneEarlyNorBlocksOne) {
    // Set forward a day: the interval has not run.
    clock.SetUtcNowTicks(clock.UtcNowTicks() + 864'000'000'000);
    // Realtime stands at 11.5 seconds, 1.5 of them from SetUp, while the wall clock is a day
    // ahead: 864'000'000'000 ticks at ten million a second.
    Pass(10);
    EXPECT_FALSE(sites.TryShow("GodUp"));
    // Set back two days: it runs on with realtime.
    clock.SetUtcNowTicks(clock.UtcNowTicks() - 2 * 864'000'000'000);
    // Realtime reaches 122.5 seconds, past the 120 needed, although the wall clock now stands
    // before the moment of the load.
    Pass(111);
    EXPECT_TRUE(sites.TryShow("GodUp"));
}

TEST_F(InterstitialFixture, AClosedAdRestartsTheIntervalSavesItsMomentAndLoadsTheNext) {
    Pass(120);
    ASSERT_TRUE(sites.TryShow("GodUp"));
    EXPECT_EQ(service.LoadState(), EAdsState::NotReady);
    const std::int64_t shownAt = clock.UtcNowTicks();
    Pass(6);  // the ad plays to its end and closes
    EXPECT_FALSE(InterstitialOnScreen());
    EXPECT_EQ(saveCount, 1);
    // The saved moment is later than the show, as it is taken when the ad closes.
    EXPECT_GT(condition.GetData().lastAdsShowTime, shownAt);
    EXPECT_LE(condition.GetData().lastAdsShowTime, clock.UtcNowTicks());
    Pass(2);
    EXPECT_TRUE(service.IsAdReady());
    // An ad is ready again, so what refuses here is the interval, with at most 8 seconds gone
    // since the show.
    EXPECT_FALSE(sites.TryShow("GodUp"));
    // A rewarded video's close restarts the interval just the same.
    Pass(100);
    condition.OnAdsClosed(false);
    // More than 200 seconds have passed since the interstitial closed, but only 100 since the call
    // above, and that later moment counts. The 21 seconds that follow bring it to 121.
    Pass(100);
    EXPECT_FALSE(sites.TryShow("GodUp"));
    Pass(21);
    EXPECT_TRUE(sites.TryShow("GodUp"));
}

TEST_F(InterstitialFixture, ALoadAgainStartsTheIntervalAndKeepsTheSwitch) {
    condition.DisableInterstitialsAds();
    EXPECT_EQ(saveCount, 1);
    EXPECT_FALSE(condition.GetData().isEnabled);
    Pass(300);
    const std::int64_t before = clock.UtcNowTicks();
    // The clock moves only by hand, so the new record's moment can be compared with the one read
    // just before.
    condition.Load();  // no file: a new enabled record, whose interval starts now
    EXPECT_TRUE(condition.IsInterstitialEnabled());
    EXPECT_EQ(condition.GetData().lastAdsShowTime, before);
    EXPECT_FALSE(condition.CanShowInterstitialByTime());
}

struct ReloadCase {
    const char* name;
    // How the loads after the first go (true: loaded).
    std::vector<bool> loads;
    // The waits before each retry, in seconds.
    std::vector<double> waits;
};

class Reloads : public ::testing::Test, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(Reloads, AFailedLoadAsksAgainAfterAGrowingWait) {
    const ReloadCase& c = GetParam();
    engine::sdk::LocalAdMediation mediation;
    InterstitialAdsService service(&mediation);
    service.Initialize("85f0d42be");
    for (bool load : c.loads) mediation.ScriptLoad(engine::sdk::AdUnit::Interstitial, load);
    // Steps a quarter second at a time until the state is reached; the seconds it took.
    auto until = [&](EAdsState state) {
        engine::FrameTime time;
        time.deltaTime = time.unscaledDeltaTime = 0.25;
        double waited = 0.0;
        // The limit lies well above the longest wait of 300 seconds, so a state that is not
        // reached fails the test instead of hanging it.
        while (service.LoadState() != state && waited < 1000.0) {
            service.AdvanceRealtime(0.25);
            mediation.Tick(time);
            waited += 0.25;
        }
        return waited;
    };
    service.Load();
    for (double wait : c.waits) {
        until(EAdsState::NotReady);  // the load's answer
        ASSERT_TRUE(service.RetryInSeconds().has_value());
        EXPECT_DOUBLE_EQ(*service.RetryInSeconds(), wait);
        // The first call to until stopped in the step that brought the failure, so this one
        // measures the wait alone: 5 seconds are 20 steps.
        EXPECT_DOUBLE_EQ(until(EAdsState::DownloadProcess), wait);
    }
    until(EAdsState::Ready);
    EXPECT_TRUE(service.IsAdReady());
    EXPECT_FALSE(service.RetryInSeconds().has_value());
    EXPECT_EQ(service.FailuresInRow(), 0);
}

// The wait doubles from 5 up to 160 seconds. The next would be 320 but is held at 300. Each list
// of loads has one more entry than its waits, the last being the load that succeeds.
INSTANTIATE_TEST_SUITE_P(Interstitials, Reloads,
                         ::testing::Values(ReloadCase{"FirstLoadSucceeds", {true}, {}},
                                           ReloadCase{"OneNoFill", {false, true}, {5}},
                                           ReloadCase{"ThreeNoFills", {false, false, false, true}, {5, 10, 20}},
                                           ReloadCase{"TheWaitStopsGrowing",
                                                      {false, false, false, false, false, false, false, true},
                                                      {5, 10, 20, 40, 80, 160, 300}}),
                         [](const ::testing::TestParamInfo<ReloadCase>& info) { return info.param.name; });

TEST_F(InterstitialFixture, AFailedShowAsksForANewOneOnceHoweverOftenItFails) {
    Pass(120);
    mediation.ScriptShow(false);
    EXPECT_TRUE(sites.TryShow("GodUp"));  // the chain ran; the mediation refused the show
    EXPECT_FALSE(InterstitialOnScreen());
    // No ad opened, so no close will come to ask for the next one; the retry wait does it instead.
    EXPECT_FALSE(service.ReloadAfterClosePending());
    ASSERT_TRUE(service.RetryInSeconds().has_value());
    EXPECT_DOUBLE_EQ(*service.RetryInSeconds(), 5.0);
    // Chains meanwhile stop at the missing ad and add no reload.
    EXPECT_FALSE(sites.TryShow("GodUp"));
    EXPECT_FALSE(sites.TryShow("PuppetBuy"));
    EXPECT_FALSE(service.ReloadAfterClosePending());
    // Five seconds for the retry wait, and the remaining second for the load it starts.
    Pass(6);
    EXPECT_TRUE(service.IsAdReady());
    // The next one plays, and its close asks for exactly one more.
    ASSERT_TRUE(sites.TryShow("GodUp"));
    EXPECT_TRUE(service.ReloadAfterClosePending());
    Pass(5.25);
    // The close has used up the pending reload and the load is under way. An empty retry wait
    // shows that no second request is lined up behind it.
    EXPECT_FALSE(service.ReloadAfterClosePending());
    EXPECT_EQ(service.LoadState(), EAdsState::DownloadProcess);
    EXPECT_FALSE(service.RetryInSeconds().has_value());
}

TEST_F(InterstitialFixture, ShowsAreReportedWithTheirPlacement) {
    Pass(120);
    ASSERT_TRUE(sites.TryShow("LvlUpPopupClose"));
    Pass(6);
    std::vector<std::string> states;
    for (const SentEvent& e : analytics) {
        // The list holds other events too, so the filter comes before the parameters are read;
        // at() throws where one is missing.
        if (e.name != "Ads_Shown") continue;
        EXPECT_EQ(e.parameters.at("Type"), "Interstitial");
        EXPECT_EQ(e.parameters.at("Placement"), "LvlUpPopupClose");
        states.push_back(e.parameters.at("State"));
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Shown", "Finished"}));
}

}  // namespace
}  // namespace game::testing
