#pragma once

#include "engine/sdk/ads/IAdMediation.h"
#include "shell/bindings/AdsInstaller.h"

#include <string>

namespace app {

// Starts the ad mediation's two units for the ads installer until the game's
// own rewarded and interstitial services take this over: the integration
// check, the unit's start with the app key, and (for rewarded videos) the
// game paused while an ad plays.
class AdMediationStarter final : public game::IRewardedAdsStarter, public game::IInterstitialAdsStarter {
public:
    explicit AdMediationStarter(engine::sdk::IAdMediation& mediation) : mediation_(mediation) {}

    void Initialize(const std::string& appKey, const std::string& placementName) override {
        mediation_.ValidateIntegration();
        mediation_.Init(appKey, engine::sdk::AdUnit::RewardedVideo);
        mediation_.SetPauseGame(true);
        placementName_ = placementName;
    }
    void Initialize(const std::string& appKey) override {
        mediation_.ValidateIntegration();
        mediation_.Init(appKey, engine::sdk::AdUnit::Interstitial);
    }

    const std::string& PlacementName() const { return placementName_; }

private:
    engine::sdk::IAdMediation& mediation_;
    std::string placementName_;
};

}  // namespace app
