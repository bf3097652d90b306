/*
 * Shows a loaded interstitial if ads are enabled; if none is ready, it requests one and returns
 * false, so a later call can succeed.
 */
#include "app/LocalInterstitialAds.h"

#include "engine/log/Log.h"

namespace app {

bool LocalInterstitialAds::TryShow(const std::string& placement) {
    if (mediation_ == nullptr || (adsEnabled_ && !adsEnabled_())) return false;
    if (!mediation_->IsInterstitialReady()) {
        mediation_->LoadInterstitial();
        return false;
    }
    engine::log::Info("An interstitial is shown for \"" + placement + "\"");
    mediation_->ShowInterstitial();
    return true;
}

}  // namespace app
