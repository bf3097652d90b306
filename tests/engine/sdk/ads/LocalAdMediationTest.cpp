/*
 * Drives the local ad mediation through simulated time and compares the callbacks it raises, in
 * order, with an expected list of words. A test starts an ad unit with Init, advances loading and
 * showing through Tick, and asks for an ad with the show calls. Failures are scripted beforehand,
 * so no real ad service takes part. The fixture subscribes before a unit is started, so early
 * callbacks are recorded too.
 */
#include "engine/log/Log.h"
#include "engine/sdk/ads/LocalAdMediation.h"

#include <gtest/gtest.h>

#include "tests/support/FrameStep.h"

#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace engine::sdk;

using engine::test::Step;

constexpr const char* kKey = "0a1b2c3d4";

// Records every callback of the mediation as one word, in order.
class AdMediationTest : public testing::Test {
protected:
    AdMediationTest() {
        auto& e = ads.Events();
        connections.push_back(e.RewardedVideoAvailabilityChanged.Subscribe(
            [this](bool available) { heard.push_back(available ? "available" : "unavailable"); }));
        connections.push_back(e.RewardedVideoRewarded.Subscribe(
            [this](const std::string& placement) { heard.push_back("rewarded:" + placement); }));
        connections.push_back(e.RewardedVideoShowFailed.Subscribe(
            [this](const AdError& error) { heard.push_back("showFailed:" + std::to_string(error.code)); }));
        connections.push_back(e.RewardedVideoClosed.Subscribe([this] { heard.push_back("closed"); }));
        connections.push_back(e.InterstitialReady.Subscribe([this] { heard.push_back("ready"); }));
        connections.push_back(e.InterstitialLoadFailed.Subscribe([this](const AdError&) { heard.push_back("loadFailed"); }));
        connections.push_back(e.InterstitialShowFailed.Subscribe([this](const AdError&) { heard.push_back("iShowFailed"); }));
        connections.push_back(e.InterstitialClosed.Subscribe([this] { heard.push_back("iClosed"); }));
    }

    // As the tests use them, a rewarded video loads in 2 s, an interstitial in 1 s, and an ad
    // plays for 5 s.
    LocalAdMediation ads{LocalAdMediation::Timing{2.0, 1.0, 5.0}};
    std::vector<std::string> heard;
    // Declared last and so destroyed first, before the word list and the mediation that the
    // callbacks refer to.
    std::vector<Connection> connections;
};

TEST_F(AdMediationTest, AnInvalidAppKeyStartsNothingAndIsNeverLogged) {
    log::Capture capture;
    ads.Init("NOT-A-KEY", AdUnit::RewardedVideo);
    // This is the valid key without its last character, eight instead of nine, and it has to be
    // refused as well.
    ads.Init("0a1b2c3d", AdUnit::Interstitial);
    EXPECT_FALSE(ads.IsUnitStarted(AdUnit::RewardedVideo));
    EXPECT_FALSE(ads.IsUnitStarted(AdUnit::Interstitial));
    ASSERT_EQ(capture.Errors().size(), 2u);
    for (const std::string& message : capture.Errors()) EXPECT_EQ(message.find("NOT-A-KEY"), std::string::npos);
    ads.ShowRewardedVideo("DefaultRewardedVideo");
    // Showing without a started unit is reported through the failure callback, and no availability
    // change is heard before it.
    EXPECT_EQ(heard, (std::vector<std::string>{"showFailed:508"}));
}

TEST_F(AdMediationTest, ARewardedVideoWatchedToTheEndGrantsItsRewardThenReloads) {
    ads.Init(kKey, AdUnit::RewardedVideo);
    ads.Tick(Step(1.9));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    // Brings the total to 2.1 s, past the 2 s load that was unfinished at 1.9 s.
    ads.Tick(Step(0.2));
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());

    ads.ShowRewardedVideo("DefaultRewardedVideo");
    ASSERT_TRUE(ads.CurrentAd().has_value());
    EXPECT_DOUBLE_EQ(ads.CurrentAd()->remainingSeconds, 5.0);
    ads.Tick(Step(4.0));
    EXPECT_DOUBLE_EQ(ads.CurrentAd()->remainingSeconds, 1.0);
    ads.Tick(Step(1.0));
    EXPECT_FALSE(ads.CurrentAd().has_value());
    ads.Tick(Step(2.0));
    // The reward comes before the close. The last "available" belongs to the next video, loaded in
    // the 2 s after the close without another Init.
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "unavailable", "rewarded:DefaultRewardedVideo", "closed",
                                               "available"}));
}

TEST_F(AdMediationTest, ClosingEarlyGivesNoRewardAndPausesTheGameOnlyWhileShowing) {
    std::vector<bool> pauses;
    ads.SetGamePauseHandler([&](bool paused) { pauses.push_back(paused); });
    ads.SetPauseGame(true);
    ads.Init(kKey, AdUnit::RewardedVideo);
    ads.Tick(Step(2.0));
    ads.ShowRewardedVideo("P");
    ads.Tick(Step(2.0));
    // Only 2 of the 5 seconds have played, so no reward is due. The second call finds no ad and
    // returns false.
    EXPECT_TRUE(ads.CloseAd());
    EXPECT_FALSE(ads.CloseAd());
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "unavailable", "closed"}));
    // The handler hears one pause when the ad opens and one release when it closes; the second
    // CloseAd adds nothing.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(AdMediationTest, ScriptedFailuresOfLoadAndShow) {
    ads.Init(kKey, AdUnit::RewardedVideo);
    // Set after Init, yet it still decides the load already under way. It holds for one load: the
    // retry 2 s later succeeds.
    ads.ScriptLoad(AdUnit::RewardedVideo, false);
    ads.Tick(Step(2.0));
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());  // the first load failed; it tries again
    ads.Tick(Step(2.0));
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    // Also good for a single show, since the interstitial shown at the end plays normally.
    ads.ScriptShow(false);
    ads.ShowRewardedVideo("P");
    EXPECT_FALSE(ads.CurrentAd().has_value());

    ads.Init(kKey, AdUnit::Interstitial);
    ads.ScriptLoad(AdUnit::Interstitial, false);
    ads.LoadInterstitial();
    ads.Tick(Step(1.0));
    // The load has just failed, so nothing is ready and this show is refused with "iShowFailed".
    ads.ShowInterstitial();
    ads.LoadInterstitial();
    ads.Tick(Step(1.0));
    EXPECT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    ads.Tick(Step(5.0));
    // The failed rewarded load leaves no word. After the failed show the video loads again during
    // the two interstitial ticks of 1 s each, so its "available" falls into the same tick as
    // "ready" and comes just before it.
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "unavailable", "showFailed:520", "loadFailed",
                                               "iShowFailed", "available", "ready", "iClosed"}));
}

TEST_F(AdMediationTest, TheCountdownStandsStillWhileTheApplicationIsPaused) {
    ads.Init(kKey, AdUnit::Interstitial);
    ads.LoadInterstitial();
    ads.Tick(Step(1.0));
    ads.ShowInterstitial();
    ads.OnApplicationPause(true);
    // Ten seconds are twice the ad's length, so the ad would be over if paused time counted.
    ads.Tick(Step(10.0));
    EXPECT_TRUE(ads.CurrentAd().has_value());
    ads.OnApplicationPause(false);
    ads.Tick(Step(5.0));
    EXPECT_FALSE(ads.CurrentAd().has_value());
}

}  // namespace
