#pragma once

#include "economy/links/IAdsShow.h"
#include "engine/sdk/ads/IAdMediation.h"

#include <functional>
#include <string>

namespace app {

// The interstitial ads as the windows reach them, until the offers' own
// interstitial service (with its launch conditions) replaces this: a loaded
// interstitial of the local mediation is shown, and the next one is asked for.
class LocalInterstitialAds final : public game::IInterstitialAdsShow {
public:
    LocalInterstitialAds(engine::sdk::IAdMediation* mediation, std::function<bool()> adsEnabled)
        : mediation_(mediation), adsEnabled_(std::move(adsEnabled)) {}

    bool TryShow(const std::string& placement) override;

private:
    engine::sdk::IAdMediation* mediation_;
    std::function<bool()> adsEnabled_;
};

}  // namespace app
