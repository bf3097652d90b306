/*
 * Plays ads as countdowns that Tick runs down: the wait for a rewarded video, the load of an
 * interstitial and the ad on screen. Init arms the first and LoadInterstitial the second; a
 * successful show goes through BeginShow, which fills showing_, and EndShow empties it when the
 * time is up or CloseAd is called. An empty optional means that no such countdown runs. Events are
 * raised inside these calls, so handlers may call back in and already find showing_ and the
 * availability flags updated.
 */
#include "engine/sdk/ads/LocalAdMediation.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine::sdk {
namespace {

// The error codes the stand-in reports.
constexpr int kNoFill = 509;
constexpr int kNotStarted = 508;
constexpr int kShowFailed = 520;
constexpr int kAdOnScreen = 526;

std::string_view UnitName(AdUnit unit) { return unit == AdUnit::RewardedVideo ? "rewarded video" : "interstitial"; }

}  // namespace

LocalAdMediation::LocalAdMediation() : LocalAdMediation(Timing{}) {}

LocalAdMediation::LocalAdMediation(Timing timing) : timing_(timing) {
    // std::max also turns NaN into zero here, since a comparison with NaN is false and the first
    // argument is then returned.
    timing_.rewardedAvailableAfterSeconds = std::max(0.0, timing_.rewardedAvailableAfterSeconds);
    timing_.interstitialLoadSeconds = std::max(0.0, timing_.interstitialLoadSeconds);
    timing_.adLengthSeconds = std::max(0.0, timing_.adLengthSeconds);
}

bool LocalAdMediation::IsValidAppKey(std::string_view key) {
    return key.size() == 9 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void LocalAdMediation::ValidateIntegration() { log::Info("Ad mediation: the integration is complete"); }

bool LocalAdMediation::IsUnitStarted(AdUnit unit) const {
    return unit == AdUnit::RewardedVideo ? rewardedStarted_ : interstitialStarted_;
}

void LocalAdMediation::Init(const std::string& appKey, AdUnit unit) {
    if (!IsValidAppKey(appKey)) {
        log::Error("Ad mediation: the app key is not valid; the " + std::string(UnitName(unit)) +
                   " unit is not started");
        return;
    }
    // A repeated start is ignored, so it does not restart a rewarded wait that is already running.
    if (IsUnitStarted(unit)) return;
    if (unit == AdUnit::RewardedVideo) {
        rewardedStarted_ = true;
        StartRewardedLoad();
    } else {
        interstitialStarted_ = true;
    }
    log::Info("Ad mediation: the " + std::string(UnitName(unit)) + " unit is started");
}

void LocalAdMediation::ScriptLoad(AdUnit unit, bool succeeds) {
    (unit == AdUnit::RewardedVideo ? rewardedLoadScript_ : interstitialLoadScript_).push_back(succeeds);
}

void LocalAdMediation::WithdrawRewardedFill() {
    // Put in front so that this failure comes before results already queued by ScriptLoad. With no
    // ad on screen and the default wait of 2 s, the load ending after 2 s fails and the one ending
    // after 4 s takes the next queued result.
    rewardedLoadScript_.push_front(false);
    if (!rewardedStarted_) return;
    SetRewardedAvailable(false);
    if (!showing_) StartRewardedLoad();
}

void LocalAdMediation::ScriptShow(bool succeeds) { showScript_.push_back(succeeds); }

bool LocalAdMediation::NextLoadSucceeds(AdUnit unit) {
    std::deque<bool>& script = unit == AdUnit::RewardedVideo ? rewardedLoadScript_ : interstitialLoadScript_;
    if (script.empty()) return true;
    const bool succeeds = script.front();
    script.pop_front();
    return succeeds;
}

bool LocalAdMediation::NextShowSucceeds() {
    if (showScript_.empty()) return true;
    const bool succeeds = showScript_.front();
    showScript_.pop_front();
    return succeeds;
}

void LocalAdMediation::StartRewardedLoad() {
    rewardedLoadRemaining_ = timing_.rewardedAvailableAfterSeconds;
}

void LocalAdMediation::SetRewardedAvailable(bool available) {
    if (rewardedAvailable_ == available) return;
    rewardedAvailable_ = available;
    events_.RewardedVideoAvailabilityChanged.Invoke(available);
}

void LocalAdMediation::ShowRewardedVideo(const std::string& placementName) {
    // Refused requests return before NextShowSucceeds, so they use up neither a scripted result
    // nor the loaded video.
    if (showing_) {
        events_.RewardedVideoShowFailed.Invoke(AdError{kAdOnScreen, "An ad is already showing"});
        return;
    }
    if (!rewardedStarted_) {
        events_.RewardedVideoShowFailed.Invoke(AdError{kNotStarted, "The rewarded video unit is not started"});
        return;
    }
    if (!rewardedAvailable_) {
        events_.RewardedVideoShowFailed.Invoke(AdError{kNoFill, "No ads to show"});
        return;
    }
    SetRewardedAvailable(false);
    if (!NextShowSucceeds()) {
        // A failed show still costs the video, and it does not reach EndShow, which starts the
        // next load after a played one.
        StartRewardedLoad();
        events_.RewardedVideoShowFailed.Invoke(AdError{kShowFailed, "Show failed"});
        return;
    }
    BeginShow(AdUnit::RewardedVideo, placementName);
}

void LocalAdMediation::LoadInterstitial() {
    if (!interstitialStarted_) {
        events_.InterstitialLoadFailed.Invoke(AdError{kNotStarted, "The interstitial unit is not started"});
        return;
    }
    if (interstitialReady_ || interstitialLoadRemaining_) return;
    interstitialLoadRemaining_ = timing_.interstitialLoadSeconds;
    // A zero wait ends within this call, so the result can be raised before LoadInterstitial
    // returns; while the application is paused Tick does nothing and the load waits.
    if (*interstitialLoadRemaining_ <= 0.0) Tick(FrameTime{});
}

void LocalAdMediation::ShowInterstitial() {
    if (showing_) {
        events_.InterstitialShowFailed.Invoke(AdError{kAdOnScreen, "An ad is already showing"});
        return;
    }
    if (!interstitialReady_) {
        events_.InterstitialShowFailed.Invoke(AdError{kNoFill, "No interstitial is loaded"});
        return;
    }
    interstitialReady_ = false;
    if (!NextShowSucceeds()) {
        events_.InterstitialShowFailed.Invoke(AdError{kShowFailed, "Show failed"});
        return;
    }
    BeginShow(AdUnit::Interstitial, "");
}

void LocalAdMediation::BeginShow(AdUnit unit, const std::string& placement) {
    showing_ = ShowingAd{unit, placement, timing_.adLengthSeconds, timing_.adLengthSeconds};
    if (pauseGame_ && pauseHandler_) pauseHandler_(true);
    AdStarted.Invoke(*showing_);
    // An AdStarted handler may already have called CloseAd, so showing_ is tested again before it
    // is read.
    if (showing_ && showing_->remainingSeconds <= 0.0) EndShow(true);
}

bool LocalAdMediation::CloseAd() {
    if (!showing_) return false;
    EndShow(false);
    return true;
}

void LocalAdMediation::EndShow(bool completed) {
    // Needs an ad in showing_. The copy keeps unit and placement for the events after the reset,
    // which comes first so that a handler can show another ad.
    const ShowingAd ended = *showing_;
    showing_.reset();
    if (pauseGame_ && pauseHandler_) pauseHandler_(false);
    AdEnded.Invoke();
    if (ended.unit == AdUnit::RewardedVideo) {
        if (completed) events_.RewardedVideoRewarded.Invoke(ended.placement);
        events_.RewardedVideoClosed.Invoke();
        StartRewardedLoad();
    } else {
        events_.InterstitialClosed.Invoke();
    }
}

void LocalAdMediation::Tick(const FrameTime& time) {
    if (applicationPaused_) return;
    const double step = std::max(0.0, time.unscaledDeltaTime);
    if (showing_) {
        showing_->remainingSeconds -= step;
        if (showing_->remainingSeconds <= 0.0) {
            showing_->remainingSeconds = 0.0;
            EndShow(true);
        }
    }
    // A rewarded wait stands still during an ad. When this Tick has just ended a rewarded video,
    // the fresh wait loses this step too: a 0.5 s step leaves 1.5 s of the default 2 s.
    if (rewardedLoadRemaining_ && !showing_) {
        *rewardedLoadRemaining_ -= step;
        if (*rewardedLoadRemaining_ <= 0.0) {
            if (NextLoadSucceeds(AdUnit::RewardedVideo)) {
                rewardedLoadRemaining_.reset();
                SetRewardedAvailable(true);
            } else {
                StartRewardedLoad();  // tries again after another wait
            }
        }
    }
    if (interstitialLoadRemaining_) {
        *interstitialLoadRemaining_ -= step;
        if (*interstitialLoadRemaining_ <= 0.0) {
            // Cleared before the events, because LoadInterstitial ignores requests while this
            // holds a value and a handler of the failure may want to ask again.
            interstitialLoadRemaining_.reset();
            if (NextLoadSucceeds(AdUnit::Interstitial)) {
                interstitialReady_ = true;
                events_.InterstitialReady.Invoke();
            } else {
                events_.InterstitialLoadFailed.Invoke(AdError{kNoFill, "No fill"});
            }
        }
    }
}

}  // namespace engine::sdk
