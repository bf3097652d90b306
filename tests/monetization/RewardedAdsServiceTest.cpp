/*
 * Plays rewarded videos through RewardedAdsService in simulated time, with the local mediation as
 * the ad source. Pass moves the clock, the service's realtime and the mediation together, and
 * callbacks, analytics states, milestones and saves are counted as they arrive. Most tests show an
 * ad, let some time pass and check that the caller got exactly one answer, reward or failure. The
 * last test leaves the fixture aside and checks loading from a file.
 */
#include "monetization/ads/RewardedAdsService.h"

#include "engine/random/ScriptedRandom.h"
#include "engine/sdk/ads/LocalAdMediation.h"
#include "engine/sdk/analytics/IAttributionTracker.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTime.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "shell/save/SaveDataService.h"
#include "tests/support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

// Milestones as the attribution SDK hears them.
class MilestoneLog final : public engine::sdk::IAttributionMilestones {
public:
    // Milestones are expected to carry a name and no values, which is checked on each one sent.
    void SendEvent(const std::string& name, const std::vector<engine::sdk::EventParameter>& values) override {
        names.push_back(name);
        EXPECT_TRUE(values.empty());
    }
    std::vector<std::string> names;
};

// The service over the local mediation, with a hand-driven realtime clock.
// The mediation's video is ready after 2 s and lasts 5 s.
class RewardedAdsFixture : public ::testing::Test {
public:
    RewardedAdsFixture() : service(&mediation) {
        // The signal type is declared on the bus before the subscription below and before the
        // service gets the bus.
        bus.Declare<AnalyticsSignal>();
        events = bus.Subscribe<AnalyticsSignal>(std::function<void(const AnalyticsSignal&)>(
            [this](const AnalyticsSignal& s) {
                // States are taken from Ads_Shown events alone, while a placement is noted for
                // each signal, empty when it has none. The two lists need not have the same
                // length.
                if (s.eventName() == "Ads_Shown") states.push_back(s.parameters().at("State"));
                placements.push_back(s.parameters().contains("Placement") ? s.parameters().at("Placement") : "");
            }));
        service.Construct(random, nullptr, &bus, &milestones);
        service.Initialize("85f0d42be", "DefaultRewardedVideo");
        // Subscribed after Initialize, so saveCount covers what the tests do and not the setup.
        saves = service.OnSaveData.Subscribe([this](ISavedData<RewardedAdsData>&) { ++saveCount; });
        // Longer than the 2 s the video needs to load, so each test starts with an ad ready.
        Pass(3.0);
    }

    // Lets realtime and the mediation's countdowns run.
    void Pass(double seconds) {
        // A quarter second is exact in binary, so the sum does not drift: 5.5 s is 22 steps. A
        // length that is no multiple is rounded up to the next step.
        const double step = 0.25;
        for (double t = 0; t < seconds; t += step) {
            // Clock and service move first, so a callback raised by the mediation's tick finds the
            // time already advanced.
            clock.Advance(step);
            service.AdvanceRealtime(step);
            engine::FrameTime time;
            time.deltaTime = time.unscaledDeltaTime = step;
            mediation.Tick(time);
        }
    }
    // Shows an ad and counts its answers.
    void Show(const std::string& placement = "PlayerEnergyStore") {
        service.Show(placement, [this] { ++rewarded; }, [this] { ++failed; });
    }
    // Shows and watches an ad to its end, then waits for the next one.
    void Watch() {
        // 5.5 s outlasts the 5 s video and 2.5 s the 2 s of loading, so Watch can be called again
        // straight away.
        Show();
        Pass(5.5);
        Pass(2.5);
    }

    engine::ManualClock clock;
    engine::ScriptedRandom random;
    engine::SignalBus bus;
    engine::sdk::LocalAdMediation mediation;
    MilestoneLog milestones;
    // Declared after the mediation, bus and milestones it works with, so it is destroyed before
    // them.
    RewardedAdsService service;
    engine::Connection events;
    engine::Connection saves;
    std::vector<std::string> states;
    std::vector<std::string> placements;
    int rewarded = 0;
    int failed = 0;
    int saveCount = 0;
};

TEST_F(RewardedAdsFixture, AVideoWatchedToItsEndPaysOnceCountsOnceAndSaves) {
    ASSERT_TRUE(service.IsAdReady());
    Show();
    EXPECT_TRUE(service.IsShowing());
    Pass(5.5);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(service.ShownAdsCount(), 1);
    EXPECT_EQ(saveCount, 1);
    EXPECT_EQ(states, (std::vector<std::string>{"Shown", "Finished"}));
    EXPECT_EQ(placements.front(), "PlayerEnergyStore");
}

TEST_F(RewardedAdsFixture, AVideoClosedEarlyAnswersWithTheFailureOnceAndCountsNothing) {
    // Starts as true, so the check for false below also proves that OnAdClosed was raised.
    bool closedWatched = true;
    const engine::Connection closed = service.OnAdClosed.Subscribe([&](bool watched) { closedWatched = watched; });
    Show();
    Pass(1.0);
    ASSERT_TRUE(mediation.CloseAd());
    // Runs past the point where the video would have ended by itself, to catch a late reward or a
    // second failure.
    Pass(6.0);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(closedWatched);
    EXPECT_EQ(service.ShownAdsCount(), 0);
    EXPECT_EQ(saveCount, 0);
    EXPECT_FALSE(service.IsShowing());
}

TEST_F(RewardedAdsFixture, RefusedShowsAnswerWithTheFailureOnce) {
    struct Case {
        const char* what;
        std::function<void(RewardedAdsFixture&)> arrange;
        std::vector<std::string> states;
    };
    // A show that gets as far as the mediation reports Shown and then Skipped, even if no video
    // plays. One stopped by the interval reports no state.
    const std::vector<Case> cases = {
        {"no fill", [](RewardedAdsFixture& f) { f.mediation.WithdrawRewardedFill(); }, {"Shown", "Skipped"}},
        {"show fails", [](RewardedAdsFixture& f) { f.mediation.ScriptShow(false); }, {"Shown", "Skipped"}},
        {"inside the interval", [](RewardedAdsFixture& f) { f.Show("Offline"); f.mediation.CloseAd(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives the previous row's ad and interval time to run out and the next video time to
        // load.
        Pass(8.0);
        c.arrange(*this);
        // Reset after arranging, because the interval row shows and closes an ad of its own, which
        // already counts as a failure.
        rewarded = failed = 0;
        states.clear();
        Show();
        EXPECT_EQ(rewarded, 0);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(states, c.states);
        EXPECT_FALSE(service.IsShowing());
    }
}

TEST_F(RewardedAdsFixture, ASecondShowWhileAVideoPlaysIsRefusedAndTheFirstKeepsItsReward) {
    int secondRewarded = 0;
    int secondFailed = 0;
    Show();
    // The second request comes 2 s into the 5 s video; the 4 s below take the first one past its
    // end.
    Pass(2.0);
    service.Show("LevelUpBonus", [&] { ++secondRewarded; }, [&] { ++secondFailed; });
    EXPECT_EQ(secondFailed, 1);
    Pass(4.0);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(secondRewarded, 0);
    EXPECT_EQ(service.ShownAdsCount(), 1);
}

TEST_F(RewardedAdsFixture, TheIntervalRunsOnFrameRealtimeSoAClockSetBackBlocksNothing) {
    Watch();
    // The wall clock goes back a day: realtime does not.
    clock.SetUtcNowTicks(clock.UtcNowTicks() - 864'000'000'000);
    // Passes although the clock now reads a day before the first ad: 864'000'000'000 ticks are
    // 86,400 s of 10,000,000 ticks each.
    Watch();
    EXPECT_EQ(rewarded, 2);
    EXPECT_EQ(failed, 0);
}

TEST_F(RewardedAdsFixture, WithAdsOffARewardIsPaidAtOnceButStillUnderTheIntervalAndNotForCurrency) {
    service.DisableAds();
    EXPECT_EQ(saveCount, 1);
    EXPECT_FALSE(service.IsEnabled());
    // Paid inside the call: no time passes before the check, and no video starts.
    Show();
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(service.IsShowing());
    Show();  // the same instant: inside the interval
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 1);
    Pass(1.0);
    Show("CrystalShop");
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 2);
    // Both placements are asked at the same moment, so the placement alone makes the difference.
    EXPECT_FALSE(service.CanReward("CrystalShop"));
    EXPECT_TRUE(service.CanReward("PlayerEnergyStore"));
    // Rewards paid without a video send no ad states and do not raise the shown count.
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(service.ShownAdsCount(), 0);
}

TEST_F(RewardedAdsFixture, TheFifthTenthAndTwentiethVideoSendAMilestone) {
    std::vector<int> countsAtMilestones;
    // Goes one past 20, to show that the video after the last milestone sends nothing more.
    for (int i = 1; i <= 21; ++i) {
        const std::size_t before = milestones.names.size();
        Watch();
        if (milestones.names.size() != before) countsAtMilestones.push_back(i);
    }
    EXPECT_EQ(service.ShownAdsCount(), 21);
    EXPECT_EQ(countsAtMilestones, (std::vector<int>{5, 10, 20}));
    EXPECT_EQ(milestones.names, (std::vector<std::string>{"rv5", "rv10", "rv20"}));
}

TEST_F(RewardedAdsFixture, AShowWithoutPlacementReportsAGuid) {
    Show("");
    ASSERT_FALSE(placements.empty());
    EXPECT_FALSE(placements.front().empty());
}

TEST(RewardedAdsLoad, TheSavedCountAndSwitchComeBackAndAMissingFileStartsNew) {
    testing::TempDataFolder folder("poppet-rewarded-ads");
    engine::ScriptedRandom random;
    {
        // Loads with no mediation, bus or milestones; the new folder holds no file yet, so the
        // defaults apply.
        RewardedAdsService fresh;
        fresh.Construct(random, nullptr, nullptr, nullptr);
        fresh.Load();
        EXPECT_EQ(fresh.ShownAdsCount(), 0);
        EXPECT_TRUE(fresh.IsEnabled());
    }
    // The stream is a temporary that ends with this statement, so the text is flushed and the file
    // closed before Load reads it.
    std::ofstream(SaveDataService::GetLocalPath("Rewarded ads data")) << R"({"shownAdsCount": 7, "isDisabled": true})";
    RewardedAdsService loaded;
    loaded.Construct(random, nullptr, nullptr, nullptr);
    loaded.Load();
    EXPECT_EQ(loaded.ShownAdsCount(), 7);
    EXPECT_FALSE(loaded.IsEnabled());
    EXPECT_FALSE(loaded.AdsEnabled());
}

}  // namespace
}  // namespace game
