#pragma once

#include "engine/core/System.h"
#include "engine/sdk/ads/IAdMediation.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

// The ad on screen in the stand-in: its unit, its placement, and how long
// its countdown still runs.
struct ShowingAd {
    AdUnit unit = AdUnit::RewardedVideo;
    std::string placement;
    double lengthSeconds = 0.0;
    double remainingSeconds = 0.0;
};

// The local stand-in of the ad mediation. After a unit is started with a
// valid app key (nine lower-case hexadecimal characters; the key itself is
// never logged), a rewarded video becomes available after a delay, and an
// interstitial is ready a moment after it was asked for. Showing an ad puts
// it on screen (an overlay view follows AdStarted and AdEnded) with a
// countdown: when the countdown ends a rewarded video grants its reward and
// closes; CloseAd closes it early without one. Loads and shows can be
// scripted to fail. Time is unscaled frame time, so a game paused for the
// ad still counts down; it stands still while the application is paused.
// Add it to the engine as a system.
class LocalAdMediation final : public IAdMediation, public ISystem {
public:
    struct Timing {
        double rewardedAvailableAfterSeconds = 2.0;
        double interstitialLoadSeconds = 1.0;
        double adLengthSeconds = 5.0;
    };

    LocalAdMediation();
    explicit LocalAdMediation(Timing timing);

    void ValidateIntegration() override;
    void Init(const std::string& appKey, AdUnit unit) override;
    void SetPauseGame(bool pause) override { pauseGame_ = pause; }
    void OnApplicationPause(bool paused) override { applicationPaused_ = paused; }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo(const std::string& placementName) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;
    AdMediationEvents& Events() override { return events_; }

    void Tick(const FrameTime& time) override;

    // Queues how the next load of a unit ends (true: loaded). Without a
    // script loads succeed.
    void ScriptLoad(AdUnit unit, bool succeeds);
    // Queues whether the next show of any unit fails to show.
    void ScriptShow(bool succeeds);
    // No fill: the loaded rewarded video is withdrawn and the next load
    // finds none, so a video is available again only after two load waits.
    void WithdrawRewardedFill();
    // The player closes the ad on screen before its countdown ends. False
    // when no ad is on screen.
    bool CloseAd();
    // The ad on screen, if any.
    const std::optional<ShowingAd>& CurrentAd() const { return showing_; }
    // Who is told to pause the game (true) and resume it (false) around an
    // ad when SetPauseGame(true) was asked.
    void SetGamePauseHandler(std::function<void(bool)> handler) { pauseHandler_ = std::move(handler); }
    bool IsUnitStarted(AdUnit unit) const;
    const Timing& GetTiming() const { return timing_; }

    // Raised when an ad comes on screen and when it leaves it.
    Event<const ShowingAd&> AdStarted;
    Event<> AdEnded;

    // True for a text of nine lower-case hexadecimal characters.
    static bool IsValidAppKey(std::string_view key);

private:
    bool NextLoadSucceeds(AdUnit unit);
    bool NextShowSucceeds();
    void StartRewardedLoad();
    void SetRewardedAvailable(bool available);
    void BeginShow(AdUnit unit, const std::string& placement);
    void EndShow(bool completed);

    Timing timing_;
    AdMediationEvents events_;
    bool rewardedStarted_ = false;
    bool interstitialStarted_ = false;
    bool pauseGame_ = false;
    bool applicationPaused_ = false;
    bool rewardedAvailable_ = false;
    std::optional<double> rewardedLoadRemaining_;
    bool interstitialReady_ = false;
    std::optional<double> interstitialLoadRemaining_;
    std::deque<bool> rewardedLoadScript_;
    std::deque<bool> interstitialLoadScript_;
    std::deque<bool> showScript_;
    std::optional<ShowingAd> showing_;
    std::function<void(bool)> pauseHandler_;
};

}  // namespace engine::sdk
