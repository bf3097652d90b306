#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "monetization/ads/EAdsState.h"
#include "monetization/analytics/AdsProcessSignal.h"
#include "monetization/interstitials/IAdsInterstitial.h"
#include "shell/bindings/AdsInstaller.h"

#include <optional>
#include <string>

namespace engine {
class IRandom;
class SignalBus;
}
namespace engine::sdk {
class IAdMediation;
struct AdError;
}

namespace game {

// The ad mediation's interstitial unit. It is asked for one interstitial at
// start and, after each one shown, for the next once that one closes. A load
// that fails, or a show that fails, asks again by itself after a wait that
// doubles with every failure in a row (kFirstRetrySeconds up to
// kLongestRetrySeconds), so one no-fill does not end interstitials for the
// run; at most one such retry waits at a time, and a load succeeding ends
// the run of failures. Every show's progress is reported as "Ads_Shown".
class InterstitialAdsService final : public engine::Object, public IAdsInterstitial, public IInterstitialAdsStarter {
public:
    static constexpr double kFirstRetrySeconds = 5.0;
    static constexpr double kLongestRetrySeconds = 300.0;

    // The mediation the interstitials play through (none: never one ready).
    explicit InterstitialAdsService(engine::sdk::IAdMediation* mediation = nullptr);

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the signal bus (analytics) and the random source (placement ids
    // for a show without one); both optional.
    void Construct(engine::SignalBus* signalBus, engine::IRandom* random);

    // Starts the mediation's interstitial unit with the app key (the ads
    // installer calls it).
    void Initialize(const std::string& appKey) override;

    EAdsState LoadState() const override { return loadState_; }
    // Asks the mediation for an interstitial, unless one is loading or loaded.
    void Load() override;
    void LoadAfterClose() override { loadAfterClose_ = true; }
    void Show(const std::string& placement) override;
    // Lets the retry wait run by unscaled seconds (every frame).
    void AdvanceRealtime(double seconds);

    // Seconds until the waiting retry asks again; none when none waits.
    std::optional<double> RetryInSeconds() const { return retryIn_; }
    // Failed loads and shows since the last successful load.
    int FailuresInRow() const { return failuresInRow_; }
    bool ReloadAfterClosePending() const { return loadAfterClose_; }

    engine::Event<> OnLoadSucceeded;
    engine::Event<> OnLoadFailed;
    engine::Event<bool> OnLoaded;
    engine::Event<> OnAdsFailed;
    engine::Event<> OnAdSucceeded;
    engine::Event<EAdsState> OnLoadStateChanged;

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    void SetState(EAdsState state);
    void OnReady();
    void OnLoadFailedBySdk(const engine::sdk::AdError& error);
    void OnShowFailed(const engine::sdk::AdError& error);
    void OnClosed();
    void ScheduleRetry();
    void Report(AdsProcessSignal::AdState state) const;

    engine::sdk::IAdMediation* mediation_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    engine::IRandom* random_ = nullptr;
    EAdsState loadState_ = EAdsState::NotReady;
    std::string adsId_;
    bool loadAfterClose_ = false;
    int failuresInRow_ = 0;
    std::optional<double> retryIn_;
    engine::Connection ready_;
    engine::Connection loadFailed_;
    engine::Connection showFailed_;
    engine::Connection closed_;
};

}  // namespace game
