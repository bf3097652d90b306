#pragma once

#include "economy/links/IAdsShow.h"
#include "engine/sdk/ads/IAdMediation.h"
#include "engine/signal/Connection.h"

#include <functional>
#include <string>

namespace app {

// The rewarded ads as the windows reach them, until the offers' own rewarded
// service replaces this: the local ad mediation shows its ad (the "ad.close"
// console command ends it early, without a reward), and ads switched off by
// the no-ads purchase grant at once. Without a mediation no ad is ever ready.
class LocalRewardedAds final : public game::IAdsShow {
public:
    LocalRewardedAds(engine::sdk::IAdMediation* mediation, std::function<bool()> adsEnabled);

    bool IsAdReady() const override;
    bool AdsEnabled() const override;
    void Show(const std::string& placement, std::function<void()> onRewarded,
              std::function<void()> onFailed) override;
    engine::Event<bool>& ReadyChanged() override { return readyChanged_; }

private:
    void End(bool rewarded);

    engine::sdk::IAdMediation* mediation_;
    std::function<bool()> adsEnabled_;
    engine::Event<bool> readyChanged_;
    std::function<void()> onRewarded_;
    std::function<void()> onFailed_;
    bool showing_ = false;
    bool rewarded_ = false;
    engine::Connection availability_;
    engine::Connection reward_;
    engine::Connection failed_;
    engine::Connection closed_;
};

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
