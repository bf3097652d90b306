/*
 * Turns a countdown into repeated taps: while the period is above zero, a finish runs the callback
 * and starts the next period. Bind must come before Start, which does nothing without a timer.
 */
#include "field/spawning/SpawnAutoTapper.h"

#include "field/spawning/SpawnBoosts.h"

namespace game {

void SpawnAutoTapper::Bind(const engine::IClock& clock, const SpawnBoosts& boosts, std::function<void()> tap) {
    boosts_ = &boosts;
    tap_ = std::move(tap);
    // The old subscription goes before its timer is replaced, so Start is needed again after each
    // Bind.
    autoTapFinished_.Disconnect();
    autoTapTimer_.emplace(clock);
}

void SpawnAutoTapper::Start() {
    if (!autoTapTimer_) return;
    autoTapFinished_ = autoTapTimer_->TimerFinished.Subscribe([this] { OnFinished(); });
    autoTapTimer_->Init(boosts_->AutoTapSeconds());
}

void SpawnAutoTapper::Restart() {
    if (autoTapTimer_) autoTapTimer_->SetFinished();
}

void SpawnAutoTapper::Advance(double seconds) {
    if (autoTapTimer_ && boosts_->AutoTapSeconds() > 0.0f && autoTapTimer_->IsInitialized()) {
        autoTapTimer_->Update(seconds);
    }
}

void SpawnAutoTapper::Stop() { autoTapFinished_.Disconnect(); }

void SpawnAutoTapper::OnFinished() {
    const float period = boosts_->AutoTapSeconds();
    if (!(period > 0.0f)) return;
    if (tap_) tap_();
    // Read again, since the tap itself may change the period.
    autoTapTimer_->Reset(boosts_->AutoTapSeconds());
}

}  // namespace game
