/*
 * Drives an event from a countdown: each step advances the timer, stores it in the record and
 * turns its fill into whole progress. The timer's own end raises Finished, while an end or removal
 * from outside silences the timer first.
 */
#include "economy/gameevents/TimerGameEvent.h"

#include "foundation/math/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

TimerGameEvent::TimerGameEvent(const engine::IClock& clock) : timer_(clock) {}

void TimerGameEvent::InitEvent() {
    data_.type = EGameEventType::Timer;
    timer_.Init(data_.timerData);
    // A countdown already under way in the record is kept; only a fresh one starts from the full
    // target.
    if (data_.targetValue != 0 && !data_.timerData.isInitialized) {
        timer_.Init(static_cast<float>(data_.targetValue));
    }
    StoreTimer();
    Route();
}

void TimerGameEvent::Route() {
    finished_ = timer_.TimerFinished.Subscribe([this] {
        StoreTimer();
        RaiseFinished(data_.value);
    });
}

void TimerGameEvent::Stop() {
    // Cut before SetFinished, so that forcing the timer to its end does not announce the event's
    // end from here.
    finished_.Disconnect();
    if (!timer_.IsTimerFinished()) timer_.SetFinished();
    StoreTimer();
}

void TimerGameEvent::UpdateTimer(double delta) {
    if (timer_.IsTimerFinished()) return;
    timer_.Update(delta);
    StoreTimer();
    // The step above may have finished the timer, and a listener may have removed the event.
    if (data_.isRemoved) return;
    const double fill = std::min(static_cast<double>(timer_.TimerFillAmount()), 1.0);
    // With a target of 60, a fill of 0.25 gives 15; halves go to the even number, so 2.5 gives 2.
    const double value = RoundHalfEven(fill * static_cast<double>(data_.targetValue));
    data_.value = static_cast<std::int32_t>(std::clamp(value, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                       static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    RaiseUpdated(data_.value);
}

float TimerGameEvent::GetFillAmount() const { return std::min(timer_.TimerFillAmount(), 1.0f); }

void TimerGameEvent::Finish() {
    Stop();
    BaseGameEvent::Finish();
}

void TimerGameEvent::Remove() {
    Stop();
    BaseGameEvent::Remove();
}

void TimerGameEvent::Reset(std::int32_t startValue) {
    // A start value of 0 restarts with the current target; any other value becomes the new target.
    const std::int32_t seconds = startValue == 0 ? data_.targetValue : startValue;
    data_.targetValue = seconds;
    finished_.Disconnect();
    timer_.Init(static_cast<float>(seconds));
    StoreTimer();
    Route();
    RaiseDataChanged();
}

}  // namespace game
