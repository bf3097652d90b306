#pragma once

#include "engine/signal/Event.h"

#include <string>

namespace engine::sdk {

// The ad units the mediation serves.
enum class AdUnit { RewardedVideo, Interstitial };

// Why an ad could not be loaded or shown.
struct AdError {
    int code = 0;
    std::string description;
};

// What the mediation reports, all on the main thread.
struct AdMediationEvents {
    // A rewarded video became available (true) or ran out (false).
    Event<bool> RewardedVideoAvailabilityChanged;
    // The player watched a rewarded video to its reward; the placement name.
    Event<const std::string&> RewardedVideoRewarded;
    Event<const AdError&> RewardedVideoShowFailed;
    // A rewarded video closed, after its reward or without one.
    Event<> RewardedVideoClosed;
    Event<> InterstitialReady;
    Event<const AdError&> InterstitialLoadFailed;
    Event<const AdError&> InterstitialShowFailed;
    Event<> InterstitialClosed;
};

// The ad-mediation SDK: started with the app key once per ad unit; it loads
// rewarded videos by itself and interstitials when asked.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // Checks that the SDK is set up; reports problems in the log.
    virtual void ValidateIntegration() = 0;
    // Starts one ad unit with the app key.
    virtual void Init(const std::string& appKey, AdUnit unit) = 0;
    // Whether the game is paused while an ad plays.
    virtual void SetPauseGame(bool pause) = 0;
    // Tells the SDK that the application was paused or resumed.
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    // Plays a rewarded video under a placement name.
    virtual void ShowRewardedVideo(const std::string& placementName) = 0;

    // Asks for an interstitial; InterstitialReady or InterstitialLoadFailed follows.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Plays the loaded interstitial.
    virtual void ShowInterstitial() = 0;

    virtual AdMediationEvents& Events() = 0;
};

}  // namespace engine::sdk
