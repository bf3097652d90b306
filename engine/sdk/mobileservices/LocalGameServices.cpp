/*
 * Simulates a sign-in as a countdown: Start arms it, Tick runs it down and Finish applies the
 * outcome; without a delay Start finishes at once.
 */
#include "engine/sdk/mobileservices/LocalGameServices.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine::sdk {

LocalGameServices::LocalGameServices(std::string playerId, double signInDelaySeconds)
    : playerId_(std::move(playerId)),
      delay_(std::isfinite(signInDelaySeconds) && signInDelaySeconds > 0.0 ? signInDelaySeconds : 0.0) {}

void LocalGameServices::ScriptSignIn(SignInOutcome outcome, double delaySeconds) {
    // Finish reads the outcome, so a running sign-in takes the new one, while the new delay counts
    // from the next Start.
    outcome_ = outcome;
    // An infinite or NaN delay would never run out, so both become zero.
    delay_ = std::isfinite(delaySeconds) && delaySeconds > 0.0 ? delaySeconds : 0.0;
}

void LocalGameServices::Start() {
    if (signedIn_ || signingIn_) return;
    ++attempts_;
    signingIn_ = true;
    remaining_ = delay_;
    if (remaining_ <= 0.0) Finish();
}

void LocalGameServices::Tick(const FrameTime& time) {
    if (!signingIn_) return;
    remaining_ -= time.unscaledDeltaTime;
    if (remaining_ <= 0.0) Finish();
}

void LocalGameServices::Finish() {
    // Cleared for both outcomes, so Start can try again after a failure.
    signingIn_ = false;
    if (outcome_ == SignInOutcome::Fail) {
        log::Warning("Game services sign-in failed");
        return;
    }
    signedIn_ = true;
    log::Info("Game services: signed in");
    loginSucceeded_.Invoke(playerId_);
}

}  // namespace engine::sdk
