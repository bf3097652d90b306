/*
 * Drives the interstitial ad unit through loading, showing and closing, following the answers of
 * the mediation SDK. Initialize subscribes to those answers, and each one moves the load state,
 * which decides whether Load may ask again. A failed load or show starts a growing wait that
 * Update counts down before it calls Load once more. Shows, closes and failed shows are also
 * reported to analytics under the current ad id.
 */
#include "monetization/interstitials/InterstitialAdsService.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/sdk/ads/IAdMediation.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/FrameTime.h"

#include <algorithm>
#include <cmath>

namespace game {

InterstitialAdsService::InterstitialAdsService(engine::sdk::IAdMediation* mediation)
    : engine::Object("InterstitialAdsService"), mediation_(mediation) {}

void InterstitialAdsService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void InterstitialAdsService::Construct(engine::SignalBus* signalBus, engine::IRandom* random) {
    bus_ = signalBus;
    random_ = random;
}

void InterstitialAdsService::Initialize(const std::string& appKey) {
    if (mediation_ == nullptr) {
        engine::log::Error("The interstitial ads have no ad mediation; none can be shown");
        return;
    }
    mediation_->ValidateIntegration();
    mediation_->Init(appKey, engine::sdk::AdUnit::Interstitial);
    engine::sdk::AdMediationEvents& events = mediation_->Events();
    ready_ = events.InterstitialReady.Subscribe([this] { OnReady(); });
    loadFailed_ = events.InterstitialLoadFailed.Subscribe([this](const engine::sdk::AdError& e) { OnLoadFailedBySdk(e); });
    showFailed_ = events.InterstitialShowFailed.Subscribe([this](const engine::sdk::AdError& e) { OnShowFailed(e); });
    closed_ = events.InterstitialClosed.Subscribe([this] { OnClosed(); });
}

void InterstitialAdsService::OnDestroy() {
    ready_.Disconnect();
    loadFailed_.Disconnect();
    showFailed_.Disconnect();
    closed_.Disconnect();
}

void InterstitialAdsService::SetState(EAdsState state) {
    // Stored before the event, so listeners that read the state back get the new one.
    loadState_ = state;
    OnLoadStateChanged.Invoke(state);
}

void InterstitialAdsService::Load() {
    // One request at a time: nothing is asked while a load runs or a loaded ad is still unused.
    if (loadState_ == EAdsState::DownloadProcess || loadState_ == EAdsState::Ready) return;
    // A load asked for directly replaces the retry that was waiting.
    retryIn_.reset();
    if (mediation_ == nullptr) return;
    SetState(EAdsState::DownloadProcess);
    // The mediation may answer at once: the state above is set first.
    mediation_->LoadInterstitial();
}

void InterstitialAdsService::Show(const std::string& placement) {
    // Without a placement a fresh id keeps the reports of one show together; with no random source
    // either, the id stays empty.
    adsId_ = !placement.empty() ? placement : (random_ != nullptr ? random_->NewGuid() : std::string());
    Report(AdsProcessSignal::AdState::Shown);
    // The ad counts as used before the mediation is called, so an answer during that call finds
    // the state already changed.
    SetState(EAdsState::NotReady);
    if (mediation_ == nullptr) return;
    engine::log::Info("An interstitial is shown for \"" + adsId_ + "\"");
    mediation_->ShowInterstitial();
}

void InterstitialAdsService::OnReady() {
    // A success ends the row of failures, so the next failure waits the shortest time again.
    failuresInRow_ = 0;
    retryIn_.reset();
    SetState(EAdsState::Ready);
    OnLoaded.Invoke(true);
    OnLoadSucceeded.Invoke();
}

void InterstitialAdsService::OnLoadFailedBySdk(const engine::sdk::AdError& error) {
    engine::log::Warning("The interstitial did not load (" + std::to_string(error.code) + " \"" + error.description +
                         "\")");
    SetState(EAdsState::NotReady);
    // The state and the retry are set before the listeners hear of the failure: one that calls
    // Load at once gets past the state check and cancels this wait.
    ScheduleRetry();
    OnLoaded.Invoke(false);
    OnLoadFailed.Invoke();
}

void InterstitialAdsService::OnShowFailed(const engine::sdk::AdError& error) {
    engine::log::Warning("The interstitial for \"" + adsId_ + "\" could not be shown (" + std::to_string(error.code) +
                         " \"" + error.description + "\")");
    SetState(EAdsState::NotReady);
    Report(AdsProcessSignal::AdState::Skipped);
    // No close follows a failed show: the reload asked for it waits for the retry.
    loadAfterClose_ = false;
    ScheduleRetry();
    OnAdsFailed.Invoke();
}

void InterstitialAdsService::OnClosed() {
    SetState(EAdsState::NotReady);
    Report(AdsProcessSignal::AdState::Finished);
    // Cleared only after the report above, which still reads the id.
    adsId_.clear();
    OnAdSucceeded.Invoke();
    OnAdClosed.Invoke(true);
    if (loadAfterClose_) {
        // Reset before loading, so one request leads to one load and later closes don't repeat it.
        loadAfterClose_ = false;
        Load();
    }
}

void InterstitialAdsService::ScheduleRetry() {
    ++failuresInRow_;
    // The wait doubles with each failure in a row: 1, 2, 4 times the first wait for failures 1, 2,
    // 3. The exponent stops at 16, which keeps the power bounded however long the row gets, and
    // the next line caps the result.
    const double wait = kFirstRetrySeconds * std::pow(2.0, std::min(failuresInRow_ - 1, 16));
    retryIn_ = std::min(wait, kLongestRetrySeconds);
}

// Unscaled time lets the wait run on while game time is slowed or stopped.
void InterstitialAdsService::Update(const engine::FrameTime& time) { AdvanceRealtime(time.unscaledDeltaTime); }

void InterstitialAdsService::AdvanceRealtime(double seconds) {
    if (!retryIn_ || !(seconds > 0.0)) return;
    *retryIn_ -= seconds;
    if (*retryIn_ > 0.0) return;
    // Cleared here as well, because Load returns before its own reset when a load is running or an
    // ad is ready.
    retryIn_.reset();
    Load();
}

void InterstitialAdsService::Report(AdsProcessSignal::AdState state) const {
    // Without a bus, or where the signal isn't declared, the report is dropped and the ad flow
    // goes on.
    if (bus_ != nullptr && bus_->IsDeclared<AnalyticsSignal>()) {
        bus_->Fire<AnalyticsSignal>(AdsProcessSignal(AdsProcessSignal::AdType::Interstitial, adsId_, state));
    }
}

}  // namespace game
