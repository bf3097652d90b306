#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "field/spawning/SpawnTimer.h"

namespace engine {
class IClock;
}

namespace game {

// The spawn countdowns of the rooms, in the order the rooms were made, and
// which of them belongs to the room on screen. A countdown that runs out is
// handed to the owner's handler; the countdowns themselves only count.
class SpawnCountdowns {
public:
    // The first countdown of a room, in points, whatever the target.
    static constexpr float kFirstCountdownPoints = 10.0f;

    using TimerHandler = std::function<void(SpawnTimer&)>;

    SpawnCountdowns();
    ~SpawnCountdowns();
    SpawnCountdowns(const SpawnCountdowns&) = delete;
    SpawnCountdowns& operator=(const SpawnCountdowns&) = delete;

    // The clock of new countdowns and the handler of finished ones.
    void Bind(const engine::IClock& clock, TimerHandler onFinished);

    // A countdown for the room whose levels start at startLevel.
    void Add(int startLevel, int count);
    // The countdowns, in the order their rooms were made.
    const std::vector<std::unique_ptr<SpawnTimer>>& Timers() const { return timers_; }
    // The countdown that answers for a level, or null.
    SpawnTimer* TimerFor(int level) const;
    // The countdown of the room on screen, or null.
    SpawnTimer* Current() const { return TimerFor(_CurrentStartLevel); }
    int CurrentStartLevel() const { return _CurrentStartLevel; }
    bool IsCurrent(const SpawnTimer& timer) const { return timer.startLevel == _CurrentStartLevel; }
    // The room on screen changed to the one of this countdown.
    void SetCurrent(const SpawnTimer& timer) { _CurrentStartLevel = timer.startLevel; }

    // Advances every countdown by `points`; `shown` is called for the
    // current room's countdown right after it advanced.
    template <class Shown>
    void Advance(double points, Shown&& shown) {
        // A spawn may add nothing to the list, but indices stay valid whatever happens.
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            SpawnTimer& timer = *timers_[i];
            timer.timer.Update(points);
            if (IsCurrent(timer)) shown(timer);
        }
    }
    // Ends every countdown now.
    void FinishAll();
    // Restarts every running countdown with the new length; the points it
    // already covered still count, and a countdown they complete spawns now.
    void Cut(float target);
    // Stops handing finished countdowns to the owner.
    void DisconnectAll();

private:
    const engine::IClock* clock_ = nullptr;
    TimerHandler onFinished_;
    std::vector<std::unique_ptr<SpawnTimer>> timers_;
    int _CurrentStartLevel = 0;
};

}  // namespace game
