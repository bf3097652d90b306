/*
 * Forwards calls on a lightweight handle to the shared tween state. The handle holds only a weak
 * reference, and each method locks it through Core(), which yields null once the state is gone and
 * otherwise keeps it alive until the method returns. Settings are written directly into the state,
 * while Kill and Complete are handed to the core.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

// Tells whether the caller must stop, and logs the reason, since a child's progress is set by its
// sequence's timeline.
bool DrivenBySequence(const tween_detail::TweenCore& core, const char* action) {
    if (!core.inSequence) return false;
    log::Warning(std::string("A tween inside a sequence is driven by its sequence; ") + action + " ignored");
    return true;
}

}  // namespace

Tween::Tween(std::shared_ptr<tween_detail::TweenCore> core) : core_(std::move(core)) {}

bool Tween::IsActive() const {
    const auto core = Core();
    return core && !core->killed;
}

bool Tween::IsPlaying() const {
    const auto core = Core();
    return core && core->Playing();
}

void Tween::Kill(bool complete) {
    const auto core = Core();
    if (!core || core->killed) return;
    // Inside a sequence the request to complete is dropped: the tween is killed where it stands,
    // without a jump to its end.
    if (complete && !core->inSequence) {
        core->Complete();
    } else {
        core->Kill();
    }
}

void Tween::Pause() {
    const auto core = Core();
    if (!core || DrivenBySequence(*core, "Pause")) return;
    core->paused = true;
}

void Tween::Play() {
    const auto core = Core();
    if (!core || DrivenBySequence(*core, "Play")) return;
    core->paused = false;
}

void Tween::Complete() {
    if (const auto core = Core()) core->Complete();
}

float Tween::Duration() const {
    const auto core = Core();
    return core ? static_cast<float>(core->duration) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto core = Core()) core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto core = Core()) {
        if (!std::isfinite(seconds) || seconds < 0.0f) {
            log::Error("Tween delay must be a finite number of seconds, not " + std::to_string(seconds));
            // A bad delay replaces an earlier one with 0 instead of leaving it in place.
            seconds = 0.0f;
        }
        core->delay = seconds;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (const auto core = Core()) {
        // Every negative count is stored as -1, so -5 also means endless; 0 becomes 1.
        core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (const auto core = Core()) core->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    // There is one slot for each kind of callback, so a second call replaces the first.
    if (const auto core = Core()) core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (const auto core = Core()) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (const auto core = Core()) core->onKill = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(Object& target) {
    // An object not owned by a shared_ptr has no live weak reference; it is passed on as an empty
    // handle, which still counts as a target.
    return SetTarget(target.weak_from_this().expired() ? Handle<Object>() : target.GetHandle());
}

Tween& Tween::SetTarget(const Handle<Object>& target) {
    if (const auto core = Core()) {
        core->targetObject = target;
        core->targetKey = target.Get();
        // The flag tells a tween that never had a target from one whose target is gone, as the
        // handle is empty in both cases.
        core->hasTargetObject = true;
    }
    return *this;
}

Tween& Tween::SetTarget(std::weak_ptr<void> lifetime) {
    if (const auto core = Core()) {
        // Kept apart from the target object: setting one does not clear the other.
        core->targetLifetime = std::move(lifetime);
        core->hasTargetLifetime = true;
    }
    return *this;
}

}  // namespace engine
