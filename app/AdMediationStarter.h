#pragma once

#include "engine/sdk/ads/IAdMediation.h"
#include "shell/bindings/AdsInstaller.h"

#include <string>

namespace app {

// Starts the ad mediation's interstitial unit for the ads installer until the
// game's own interstitial service takes this over. The rewarded unit is
// started by the rewarded-ad service itself.
class AdMediationStarter final : public game::IInterstitialAdsStarter {
public:
    explicit AdMediationStarter(engine::sdk::IAdMediation& mediation) : mediation_(mediation) {}

    void Initialize(const std::string& appKey) override {
        mediation_.ValidateIntegration();
        mediation_.Init(appKey, engine::sdk::AdUnit::Interstitial);
    }

private:
    engine::sdk::IAdMediation& mediation_;
};

}  // namespace app
