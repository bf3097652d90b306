/*
 * Keeps the list of tweens to drive and steps them once per tick. Callbacks run in the middle of
 * that pass and may add, kill or complete tweens, so the list only grows while advancing_ is set,
 * and dead entries are skipped until Prune removes them at the end. Tweens that joined a sequence
 * are skipped and pruned in the same way.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine {
namespace {

bool Driven(const tween_detail::TweenCore& core) { return !core.killed && !core.inSequence; }

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Of(Object& object) {
    if (object.GetScene() == nullptr) return nullptr;
    return &Of(object.GetScene()->GetEngine());
}

TweenManager& TweenManager::Of(Engine& engine) { return engine.GetOrAddSystem<TweenManager>(); }

void TweenManager::Tick(const FrameTime& time) { Advance(time.deltaTime, time.unscaledDeltaTime); }

void TweenManager::Advance(double scaledSeconds, double unscaledSeconds) {
    advancing_ = true;
    // Tweens made by callbacks are appended past `count` and wait for the next tick.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that adds a tween can reallocate the vector, and the
        // tween must outlive its own Step.
        const std::shared_ptr<tween_detail::TweenCore> core = tweens_[i];
        // Checked at its turn, since an earlier tween's callback may have killed this one or put
        // it in a sequence.
        if (!Driven(*core)) continue;
        core->Step(core->unscaled ? unscaledSeconds : scaledSeconds);
    }
    advancing_ = false;
    Prune();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& core) { return Driven(*core); }));
}

std::size_t TweenManager::KillAll(bool complete) {
    // Copy: killing runs callbacks, which may make or kill tweens.
    const std::vector<std::shared_ptr<tween_detail::TweenCore>> tweens = tweens_;
    std::size_t killed = 0;
    for (const auto& core : tweens) {
        if (!Driven(*core)) continue;
        if (complete) {
            core->Complete();
        } else {
            core->Kill();
        }
        ++killed;
    }
    // Erasing during Advance would shift the entries under its index and leave count too large;
    // its own Prune follows anyway.
    if (!advancing_) Prune();
    return killed;
}

std::size_t TweenManager::KillTweensOf(const Object& target, bool complete) {
    const std::vector<std::shared_ptr<tween_detail::TweenCore>> tweens = tweens_;
    std::size_t killed = 0;
    for (const auto& core : tweens) {
        if (!Driven(*core) || !core->hasTargetObject || core->targetKey != &target) continue;
        // A new object can reuse the address of a destroyed one, so a matching key does not prove
        // that the tween's target still lives. A tween whose target is gone is killed without
        // completing.
        if (complete && core->TargetAlive()) {
            core->Complete();
        } else {
            core->Kill();
        }
        ++killed;
    }
    if (!advancing_) Prune();
    return killed;
}

void TweenManager::Add(std::shared_ptr<tween_detail::TweenCore> core) {
    if (core) tweens_.push_back(std::move(core));
}

void TweenManager::Prune() {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& core) { return !Driven(*core); }),
                  tweens_.end());
}

}  // namespace engine
