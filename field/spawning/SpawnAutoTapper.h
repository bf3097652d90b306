#pragma once

#include <functional>
#include <optional>

#include "engine/signal/Connection.h"
#include "foundation/time/Timer.h"

namespace engine {
class IClock;
}

namespace game {

class SpawnBoosts;

// The automatic taps of the auto-tap boosters: while their period is above
// zero, a tap every period of game time. The taps start once loading is
// complete; until then a restart only ends the countdown.
class SpawnAutoTapper {
public:
    // Takes the clock, the boosts that give the period, and what a tap does.
    void Bind(const engine::IClock& clock, const SpawnBoosts& boosts, std::function<void()> tap);

    // Begins tapping with the period the boosts give now.
    void Start();
    // Ends the current period now: the next tap comes at once.
    void Restart();
    // Advances the period by `seconds` of game time.
    void Advance(double seconds);
    // Stops tapping for good.
    void Stop();

private:
    void OnFinished();

    const SpawnBoosts* boosts_ = nullptr;
    std::function<void()> tap_;
    std::optional<Timer> autoTapTimer_;
    engine::Connection autoTapFinished_;
};

}  // namespace game
