/*
 * Turns the ad mediation's events into one success or failure callback for a rewarded show
 * request, and shows interstitials that are already loaded. Show stores the callbacks and raises
 * showing_; a reward event is then merely noted, while closing or failing to show leads to End,
 * which picks the callback. Events that arrive while showing_ is false do not touch the request
 * state.
 */
#include "app/LocalAdsShow.h"

#include "engine/log/Log.h"

namespace app {

LocalRewardedAds::LocalRewardedAds(engine::sdk::IAdMediation* mediation, std::function<bool()> adsEnabled)
    : mediation_(mediation), adsEnabled_(std::move(adsEnabled)) {
    if (mediation_ == nullptr) return;
    engine::sdk::AdMediationEvents& events = mediation_->Events();
    availability_ = events.RewardedVideoAvailabilityChanged.Subscribe([this](bool ready) { readyChanged_.Invoke(ready); });
    // The reward is paid on closing, not here: rewarded then closed gives End(true), closed alone
    // gives End(false).
    reward_ = events.RewardedVideoRewarded.Subscribe([this](const std::string&) {
        if (showing_) rewarded_ = true;
    });
    failed_ = events.RewardedVideoShowFailed.Subscribe([this](const engine::sdk::AdError& error) {
        if (!showing_) return;
        engine::log::Warning("The rewarded ad could not be shown: " + error.description);
        End(false);
    });
    closed_ = events.RewardedVideoClosed.Subscribe([this] {
        if (showing_) End(rewarded_);
    });
}

bool LocalRewardedAds::IsAdReady() const { return mediation_ != nullptr && mediation_->IsRewardedVideoAvailable(); }

// An empty function counts as ads enabled.
bool LocalRewardedAds::AdsEnabled() const { return !adsEnabled_ || adsEnabled_(); }

void LocalRewardedAds::Show(const std::string& placement, std::function<void()> onRewarded,
                            std::function<void()> onFailed) {
    if (!AdsEnabled()) {
        if (onRewarded) onRewarded();
        return;
    }
    if (showing_ || !IsAdReady()) {
        engine::log::Warning("No rewarded ad can be shown for \"" + placement + "\" now");
        if (onFailed) onFailed();
        return;
    }
    // The state is complete before the mediation is called, so events raised during that call are
    // handled correctly.
    showing_ = true;
    rewarded_ = false;
    onRewarded_ = std::move(onRewarded);
    onFailed_ = std::move(onFailed);
    mediation_->ShowRewardedVideo(placement);
}

void LocalRewardedAds::End(bool rewarded) {
    showing_ = false;
    rewarded_ = false;
    // The callback is moved out and the state cleared before it runs, so it may call Show again
    // without its new request being wiped.
    std::function<void()> done = rewarded ? std::move(onRewarded_) : std::move(onFailed_);
    onRewarded_ = nullptr;
    onFailed_ = nullptr;
    if (done) done();
}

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
