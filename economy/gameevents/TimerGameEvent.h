#pragma once

#include "economy/gameevents/BaseGameEvent.h"
#include "engine/signal/Connection.h"
#include "engine/time/Clock.h"
#include "foundation/time/Timer.h"

#include <cstdint>

namespace game {

// A countdown of targetValue whole seconds; its value follows the seconds
// run, and it finishes when the countdown runs out.
class TimerGameEvent : public BaseGameEvent {
public:
    explicit TimerGameEvent(const engine::IClock& clock);

    // Advances the countdown by delta seconds and moves the value with it;
    // nothing once the countdown has finished.
    void UpdateTimer(double delta);
    // The countdown.
    const Timer& GetTimer() const { return timer_; }

    // The countdown's fill, at most 1.
    float GetFillAmount() const override;
    // Stops the countdown, then finishes.
    void Finish() override;
    // Stops the countdown, then removes the event.
    void Remove() override;
    // Restarts the countdown now with startValue seconds as the new target
    // (the old target again when startValue is 0).
    void Reset(std::int32_t startValue) override;

protected:
    void InitEvent() override;

private:
    void Route();
    void Stop();
    void StoreTimer() { data_.timerData = timer_.GetData(); }

    Timer timer_;
    engine::Connection finished_;
};

}  // namespace game
