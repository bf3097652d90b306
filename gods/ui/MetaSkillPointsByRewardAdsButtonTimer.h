#pragma once

#include "engine/signal/Connection.h"
#include "foundation/time/Timer.h"

#include <functional>
#include <string>

namespace game {

// The countdown on the skill-point ad button: counts the wait down with the
// frame's step, shows it as "mm:ss", and runs its action when it ends.
class MetaSkillPointsByRewardAdsButtonTimer {
public:
    explicit MetaSkillPointsByRewardAdsButtonTimer(const engine::IClock& clock);
    MetaSkillPointsByRewardAdsButtonTimer(const MetaSkillPointsByRewardAdsButtonTimer&) = delete;
    MetaSkillPointsByRewardAdsButtonTimer& operator=(const MetaSkillPointsByRewardAdsButtonTimer&) = delete;

    // Listens to the countdown's end; once, before the first Launch.
    void Initialize();
    // Starts counting `seconds` down; `timerFinishedAction` runs at the end.
    void Launch(float seconds, std::function<void()> timerFinishedAction);
    // Stops counting and hides the countdown.
    void Stop();
    // One frame: advances the countdown and its text while it counts.
    void Update(double deltaTime);

    // Whether the countdown counts (and shows).
    bool IsEnabled() const { return isEnabled_; }
    // The remaining time as the button shows it, "{0:D2}:{1:D2}" of minutes and seconds.
    const std::string& Text() const { return text_; }

private:
    void RefreshText();
    void OnTimerFinished();

    bool isEnabled_ = false;
    std::string text_;
    Timer timer_;
    std::function<void()> timerFinishedAction_;
    engine::Connection finished_;
};

}  // namespace game
