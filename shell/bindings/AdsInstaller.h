#pragma once

#include "engine/di/Installer.h"
#include "shell/bindings/ServiceKeys.h"

#include <functional>
#include <string>

namespace engine::di {
class Container;
}

namespace game {

// What the ads installer starts of the rewarded-ads wrapper.
class IRewardedAdsStarter {
public:
    virtual ~IRewardedAdsStarter() = default;
    // Starts the ad mediation's rewarded-video unit with the app key; every
    // video plays under the placement name.
    virtual void Initialize(const std::string& appKey, const std::string& placementName) = 0;
};

// What the ads installer starts of the interstitial wrapper.
class IInterstitialAdsStarter {
public:
    virtual ~IInterstitialAdsStarter() = default;
    // Starts the ad mediation's interstitial unit with the app key.
    virtual void Initialize(const std::string& appKey) = 0;
};

// Starts the two ad wrappers of its scene with the ad mediation's app key
// (the test key in test mode) and binds the ad services to them.
class AdsInstaller final : public engine::di::Installer {
public:
    bool testMode = true;
    std::string appKeyAndroid;
    std::string testAppKeyAndroid;
    std::string appKeyIos;
    std::string testAppKeyIos;
    std::string rewardedAdPlacementName = "DefaultRewardedVideo";
    IRewardedAdsStarter* rewardedAds = nullptr;
    IInterstitialAdsStarter* interstitialAds = nullptr;
    // Binds the ad service contracts to the two wrappers.
    std::function<void(engine::di::Container&)> bindAdServices;

    // Takes the keys of the configuration file.
    void SetKeys(const AdsServiceKeys& keys);
    // The key the wrappers are started with.
    const std::string& AppKey() const { return testMode ? testAppKeyAndroid : appKeyAndroid; }

    // Starts the rewarded wrapper, then the interstitial wrapper, then binds
    // the ad services. A wrapper that is not assigned is logged and skipped.
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace game
