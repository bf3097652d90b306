#pragma once

namespace game {

// What the economy needs of the interstitial ads' launch condition.
class IInterstitialAdsLaunchCondition {
public:
    virtual ~IInterstitialAdsLaunchCondition() = default;

    // Switches interstitial ads off for good; the flag is saved by its owner.
    virtual void DisableInterstitialsAds() = 0;
};

}  // namespace game
