/*
 * Runs one rewarded video at a time and tells the caller whether the reward was earned. Show
 * checks the request, Begin records the state and starts the mediation, and the outcome comes back
 * through its events: OnRewarded and then OnClosed for a watched video, OnClosed alone for one
 * left early, or OnShowFailed. The showing_ flag ties these together, so events outside a running
 * video are ignored. The count of watched videos and the ads-off switch live in data_, filled by
 * Load and handed out by Save.
 */
#include "monetization/ads/RewardedAdsService.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/sdk/ads/IAdMediation.h"
#include "engine/sdk/analytics/IAttributionTracker.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/FrameTime.h"
#include "shell/save/SaveDataService.h"

#include <array>
#include <cmath>
#include <optional>

namespace game {

void RewardedAdsService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }
namespace {

// The placements whose reward is crystals: free and unlimited once ads are
// off, so refused then.
constexpr std::array<std::string_view, 1> kCurrencyPlacements = {"CrystalShop"};

// The milestones of videos watched to their reward.
constexpr std::array<int, 3> kMilestones = {5, 10, 20};

}  // namespace

RewardedAdsService::RewardedAdsService(engine::sdk::IAdMediation* mediation)
    : engine::Object("RewardedAdsService"), mediation_(mediation) {}

void RewardedAdsService::Construct(engine::IRandom& random, SaveDataService* saveDataService,
                                   engine::SignalBus* signalBus, engine::sdk::IAttributionMilestones* milestones) {
    random_ = &random;
    bus_ = signalBus;
    milestones_ = milestones;
    // The interval starts counting here, so the first Show with callbacks also has to wait it out.
    lastInvokeShowingRealtime_ = realtime_;
    if (saveDataService != nullptr) saveDataService->AddComponent(ELoadStep::RewardedAdsService, *this);
}

void RewardedAdsService::Initialize(const std::string& appKey, const std::string& placementName) {
    placementName_ = placementName;
    if (mediation_ == nullptr) {
        engine::log::Error("The rewarded ads have no ad mediation; no video can be shown");
        return;
    }
    mediation_->ValidateIntegration();
    mediation_->Init(appKey, engine::sdk::AdUnit::RewardedVideo);
    mediation_->SetPauseGame(true);
    engine::sdk::AdMediationEvents& events = mediation_->Events();
    availability_ = events.RewardedVideoAvailabilityChanged.Subscribe([this](bool ready) { OnAvailabilityChanged(ready); });
    rewarded_ = events.RewardedVideoRewarded.Subscribe([this](const std::string&) { OnRewarded(); });
    failed_ = events.RewardedVideoShowFailed.Subscribe([this](const engine::sdk::AdError& e) { OnShowFailed(e); });
    closed_ = events.RewardedVideoClosed.Subscribe([this] { OnClosed(); });
    // The video may have become ready before the subscription above, and that change would go
    // unheard. A repeated report does no harm, as OnAvailabilityChanged drops an unchanged state.
    if (mediation_->IsRewardedVideoAvailable()) OnAvailabilityChanged(true);
}

void RewardedAdsService::OnDestroy() {
    availability_.Disconnect();
    rewarded_.Disconnect();
    failed_.Disconnect();
    closed_.Disconnect();
}

void RewardedAdsService::Load() {
    std::optional<RewardedAdsData> stored;
    SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored);
    // With nothing stored, the count starts at 0 and ads are on.
    data_ = stored.value_or(RewardedAdsData{});
    if (data_.shownAdsCount < 0) {
        engine::log::Error("\"Rewarded ads data\" holds a negative count of watched videos (" +
                           std::to_string(data_.shownAdsCount) + "); counting from 0");
        data_.shownAdsCount = 0;
    }
}

bool RewardedAdsService::PaysCurrency(std::string_view placement) {
    for (std::string_view currency : kCurrencyPlacements) {
        if (placement == currency) return true;
    }
    return false;
}

// While ads are on each placement can reward; once they are off, "CrystalShop" is refused and the
// others still pay.
bool RewardedAdsService::CanReward(std::string_view placement) const { return IsEnabled() || !PaysCurrency(placement); }

// Unscaled time keeps the interval running when the game is slowed or paused by its time scale.
void RewardedAdsService::Update(const engine::FrameTime& time) { AdvanceRealtime(time.unscaledDeltaTime); }

void RewardedAdsService::AdvanceRealtime(double seconds) {
    // Zero and negative steps are skipped, so the clock cannot run backwards and lengthen the
    // interval.
    if (seconds > 0.0) realtime_ += seconds;
}

bool RewardedAdsService::InsideInterval() const {
    const double elapsed = realtime_ - lastInvokeShowingRealtime_;
    // Counts whole seconds: with an interval of 30, 29.9 s floors to 29 and is still inside, while
    // 30.0 s is outside.
    return std::floor(elapsed) < static_cast<double>(minIntervarBetweenAd);
}

// Leaves the interval and the stored callbacks alone, so a refused request disturbs neither a
// running video nor the next attempt.
void RewardedAdsService::Refuse(const std::string& placement, const std::string& why,
                                const std::function<void()>& onFailed) const {
    engine::log::Warning("The rewarded video for \"" + placement + "\" is refused: " + why);
    if (onFailed) onFailed();
}

// Each refusal reaches onFailed before this returns. The callbacks are stored after the last
// check, because a request made during a video would otherwise replace that video's callbacks.
void RewardedAdsService::Show(const std::string& placement, std::function<void()> onRewarded,
                              std::function<void()> onFailed) {
    if (showing_) {
        Refuse(placement, "a video is on screen", onFailed);
        return;
    }
    if (InsideInterval()) {
        Refuse(placement, "the last one was asked for less than " + std::to_string(minIntervarBetweenAd) +
                              " s ago", onFailed);
        return;
    }
    if (!IsEnabled()) {
        if (!CanReward(placement)) {
            Refuse(placement, "ads are off and its reward is currency", onFailed);
            return;
        }
        // With ads off the reward is paid at once without a video. The interval restarts as for a
        // real one, but the watched count, the analytics and OnAdSucceeded are not involved.
        lastInvokeShowingRealtime_ = realtime_;
        if (onRewarded) onRewarded();
        return;
    }
    if (mediation_ == nullptr) {
        Refuse(placement, "there is no ad mediation", onFailed);
        return;
    }
    onRewarded_ = std::move(onRewarded);
    onFailed_ = std::move(onFailed);
    Begin(placement);
}

// This form does not check the interval, though Begin restarts it for later requests. It has no
// callbacks, so the outcome is heard through the events alone.
void RewardedAdsService::Show(const std::string& placement) {
    if (showing_ || mediation_ == nullptr) return;
    onRewarded_ = nullptr;
    onFailed_ = nullptr;
    Begin(placement);
}

void RewardedAdsService::Begin(const std::string& placement) {
    lastInvokeShowingRealtime_ = realtime_;
    isAdSucceeded_ = false;
    // An empty placement gets a generated id, so its analytics reports can still be told apart.
    // The id is for reports and logs; the mediation is given placementName_ from Initialize.
    adsId_ = !placement.empty() ? placement : (random_ != nullptr ? random_->NewGuid() : std::string());
    showing_ = true;
    Report(AdsProcessSignal::AdState::Shown);
    // The mediation may answer at once (no fill): the state above is set first.
    mediation_->ShowRewardedVideo(placementName_);
}

void RewardedAdsService::OnRewarded() {
    // A second reward event for the same video would pay twice; isAdSucceeded_ stops it.
    if (!showing_ || isAdSucceeded_) return;
    isAdSucceeded_ = true;
    Report(AdsProcessSignal::AdState::Finished);
    // The callback is moved out and the members cleared before it runs, so it cannot be called
    // again. Dropping onFailed_ as well keeps the later close from reporting a failure. showing_
    // stays true until the close, so a Show with callbacks made from inside the callback is
    // refused.
    std::function<void()> done = std::move(onRewarded_);
    onRewarded_ = nullptr;
    onFailed_ = nullptr;
    if (done) done();
    OnAdSucceeded.Invoke();
}

void RewardedAdsService::OnClosed() {
    if (!showing_) return;
    // Cleared before any listener runs, so a listener sees the video as over. The reward has to be
    // reported before the close, since OnRewarded does nothing from here on.
    showing_ = false;
    const bool succeeded = isAdSucceeded_;
    if (succeeded) {
        // A video counts once it was rewarded and closed: the fifth raises 4 to 5, sends "rv5" and
        // is then saved.
        ++data_.shownAdsCount;
        SendRewardedVideoEvent(data_.shownAdsCount);
        Save();
    }
    // Held in a local, so an OnAdClosed listener that starts another video cannot replace the
    // callback meant for this one.
    std::function<void()> failed = std::move(onFailed_);
    onRewarded_ = nullptr;
    onFailed_ = nullptr;
    OnAdClosed.Invoke(succeeded);
    // Closed before its reward: the caller hears it, so nothing waits.
    if (!succeeded && failed) failed();
}

// Counts nothing and leaves the interval running from Begin, so a failed attempt also delays the
// next Show with callbacks.
void RewardedAdsService::OnShowFailed(const engine::sdk::AdError& error) {
    if (!showing_) return;
    showing_ = false;
    isAdSucceeded_ = false;
    engine::log::Warning("The rewarded video for \"" + adsId_ + "\" could not be shown: " + error.description);
    Report(AdsProcessSignal::AdState::Skipped);
    std::function<void()> failed = std::move(onFailed_);
    onRewarded_ = nullptr;
    onFailed_ = nullptr;
    if (failed) failed();
    OnAdsFailed.Invoke();
}

void RewardedAdsService::OnAvailabilityChanged(bool available) {
    const EAdsState state = available ? EAdsState::Ready : EAdsState::NotReady;
    // Listeners hear changes only, not repeated reports of the same state.
    if (state == loadState_) return;
    loadState_ = state;
    OnLoadStateChanged.Invoke(state);
    readyChanged_.Invoke(available);
}

// Repeats the current state to the load listeners without starting a load; a download in progress
// is reported as failed.
void RewardedAdsService::ReportLoadState() {
    if (loadState_ != EAdsState::Ready) {
        OnLoadFailed.Invoke();
        OnLoaded.Invoke(false);
    } else {
        OnLoadSucceeded.Invoke();
        OnLoaded.Invoke(true);
    }
}

void RewardedAdsService::DisableAds() {
    // Repeated calls neither log nor save again.
    if (data_.isDisabled) return;
    data_.isDisabled = true;
    engine::log::Info("Rewarded ads are switched off");
    Save();
}

void RewardedAdsService::OnApplicationPause(bool paused) {
    if (mediation_ != nullptr) mediation_->OnApplicationPause(paused);
}

void RewardedAdsService::SendRewardedVideoEvent(int count) {
    for (int milestone : kMilestones) {
        // Needs an exact match: 10 sends "rv10", 11 sends nothing. Without a milestone receiver
        // the log line is still written.
        if (count != milestone) continue;
        if (milestones_ != nullptr) milestones_->SendEvent("rv" + std::to_string(count), {});
        engine::log::Info("Rewarded videos watched: " + std::to_string(count));
    }
}

void RewardedAdsService::Report(AdsProcessSignal::AdState state) const {
    // Analytics are optional: without a bus, or with the signal undeclared on it, the video runs
    // unreported.
    if (bus_ == nullptr || !bus_->IsDeclared<AnalyticsSignal>()) return;
    bus_->Fire<AnalyticsSignal>(AdsProcessSignal(AdsProcessSignal::AdType::Rewarded, adsId_, state));
}

// Writes nothing itself; the listeners of OnSaveData receive this object to store.
void RewardedAdsService::Save() { OnSaveData.Invoke(*this); }

}  // namespace game
