#pragma once

#include "engine/signal/Event.h"

#include <functional>
#include <string>

namespace game {

// What the windows need of the rewarded ads: whether one is loaded, whether
// the no-ads purchase switched them off, and showing one under a placement.
class IAdsShow {
public:
    virtual ~IAdsShow() = default;

    // True when a rewarded ad is loaded and can be shown now.
    virtual bool IsAdReady() const = 0;
    // False once the no-ads purchase switched rewarded ads off; the reward is
    // then granted at once, without an ad.
    virtual bool AdsEnabled() const = 0;
    // Shows a rewarded ad under the placement. onRewarded runs once when the
    // ad was watched to its reward (at once while ads are switched off);
    // onFailed runs once when it could not be shown or was closed early.
    virtual void Show(const std::string& placement, std::function<void()> onRewarded,
                      std::function<void()> onFailed) = 0;
    // Raised when an ad becomes loaded (true) or is used up (false).
    virtual engine::Event<bool>& ReadyChanged() = 0;
};

// True when a rewarded ad's reward can be had now: an ad is loaded, or the
// no-ads purchase grants the reward without one. False without ads.
inline bool RewardReady(const IAdsShow* ads) { return ads != nullptr && (!ads->AdsEnabled() || ads->IsAdReady()); }

// What the windows need of the interstitial ads.
class IInterstitialAdsShow {
public:
    virtual ~IInterstitialAdsShow() = default;

    // Shows an interstitial under the placement (the moment's id) when the
    // moment's launch conditions hold and one is loaded; true when one was shown.
    virtual bool TryShow(const std::string& placement) = 0;
};

}  // namespace game
