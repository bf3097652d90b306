#include "field/spawning/SpawnAutoTapper.h"

#include "field/spawning/SpawnBoosts.h"

namespace game {

void SpawnAutoTapper::Bind(const engine::IClock& clock, const SpawnBoosts& boosts, std::function<void()> tap) {
    boosts_ = &boosts;
    tap_ = std::move(tap);
    autoTapFinished_.Disconnect();
    _autoTapTimer.emplace(clock);
}

void SpawnAutoTapper::Start() {
    if (!_autoTapTimer) return;
    autoTapFinished_ = _autoTapTimer->TimerFinished.Subscribe([this] { OnFinished(); });
    _autoTapTimer->Init(boosts_->AutoTapSeconds());
}

void SpawnAutoTapper::Restart() {
    if (_autoTapTimer) _autoTapTimer->SetFinished();
}

void SpawnAutoTapper::Advance(double seconds) {
    if (_autoTapTimer && boosts_->AutoTapSeconds() > 0.0f && _autoTapTimer->IsInitialized()) {
        _autoTapTimer->Update(seconds);
    }
}

void SpawnAutoTapper::Stop() { autoTapFinished_.Disconnect(); }

void SpawnAutoTapper::OnFinished() {
    const float period = boosts_->AutoTapSeconds();
    if (!(period > 0.0f)) return;
    if (tap_) tap_();
    _autoTapTimer->Reset(boosts_->AutoTapSeconds());
}

}  // namespace game
