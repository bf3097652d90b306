#include "gods/ui/MetaSkillPointsByRewardAdsButtonTimer.h"

#include <cstdio>
#include <utility>

namespace game {

MetaSkillPointsByRewardAdsButtonTimer::MetaSkillPointsByRewardAdsButtonTimer(const engine::IClock& clock)
    : timer_(clock) {}

void MetaSkillPointsByRewardAdsButtonTimer::Initialize() {
    if (finished_.Connected()) return;
    finished_ = timer_.TimerFinished.Subscribe([this] { OnTimerFinished(); });
}

void MetaSkillPointsByRewardAdsButtonTimer::Launch(float seconds, std::function<void()> timerFinishedAction) {
    isEnabled_ = true;
    timer_.Init(seconds);
    timerFinishedAction_ = std::move(timerFinishedAction);
    RefreshText();
}

void MetaSkillPointsByRewardAdsButtonTimer::Stop() { isEnabled_ = false; }

void MetaSkillPointsByRewardAdsButtonTimer::Update(double deltaTime) {
    if (!isEnabled_) return;
    timer_.Update(deltaTime);
    if (isEnabled_) RefreshText();
}

void MetaSkillPointsByRewardAdsButtonTimer::RefreshText() {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", timer_.Minutes(), timer_.Seconds());
    text_ = buffer;
}

void MetaSkillPointsByRewardAdsButtonTimer::OnTimerFinished() {
    if (!isEnabled_) return;
    Stop();
    // The action may launch the countdown again; it runs from a copy.
    const std::function<void()> action = timerFinishedAction_;
    if (action) action();
}

}  // namespace game
