/*
 * Keeps one timer per added room and passes its finish to the single handler given to Bind. Bind
 * must come before Add, which reads the clock through a pointer. Ending or advancing a timer can
 * run the owner's spawn code in the middle of a loop.
 */
#include "field/spawning/SpawnCountdowns.h"

#include <algorithm>

namespace game {

SpawnCountdowns::SpawnCountdowns() = default;

SpawnCountdowns::~SpawnCountdowns() = default;

void SpawnCountdowns::Bind(const engine::IClock& clock, TimerHandler onFinished) {
    clock_ = &clock;
    onFinished_ = std::move(onFinished);
}

void SpawnCountdowns::Add(int startLevel, int count) {
    auto timer = std::make_unique<SpawnTimer>(*clock_);
    timer->startLevel = startLevel;
    timer->count = count;
    SpawnTimer* raw = timer.get();
    // The raw pointer stays good while timers_ grows, because the vector moves the owning pointers
    // and not the timers.
    timer->finished = timer->timer.TimerFinished.Subscribe([this, raw] {
        if (onFinished_) onFinished_(*raw);
    });
    timer->timer.Init(kFirstCountdownPoints);
    timers_.push_back(std::move(timer));
}

SpawnTimer* SpawnCountdowns::TimerFor(int level) const {
    for (const auto& timer : timers_) {
        if (timer->AnswersFor(level)) return timer.get();
    }
    return nullptr;
}

void SpawnCountdowns::FinishAll() {
    for (std::size_t i = 0; i < timers_.size(); ++i) timers_[i]->timer.SetFinished();
}

void SpawnCountdowns::Cut(float target) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        SpawnTimer& timer = *timers_[i];
        if (timer.needSpawn || timer.timer.IsTimerFinished()) continue;
        // With 6 of 10 points left, 4 are covered; a new length of 3 is then passed at once by
        // Update(4).
        const float covered = std::max(timer.timer.TargetFloatSeconds() - timer.timer.FloatSeconds(), 0.0f);
        timer.timer.Reset(target);
        if (covered > 0.0f) timer.timer.Update(static_cast<double>(covered));
    }
}

void SpawnCountdowns::DisconnectAll() {
    for (const auto& timer : timers_) timer->finished.Disconnect();
}

}  // namespace game
