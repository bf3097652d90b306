#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <functional>
#include <memory>

namespace engine {

class Object;

namespace tween_detail {
class TweenCore;
}

// A handle to a running tween: cheap to copy, and safe to use after the tween
// ended (every call on a finished tween does nothing). The setters return the
// handle so settings chain: Tweens::Move(object, to, 0.2f).SetEase(Ease::Linear).
//
// A new tween plays at once (from the tween manager's next tick), once, with
// no delay, `Ease::OutQuad` easing and scaled time. When it completes it runs
// OnComplete, then OnKill, and is gone. A tween whose target object is
// destroyed (or whose target lifetime expires) is killed without completing:
// its setter is never called again and only OnKill runs.
//
// A tween added to a sequence is driven by the sequence: its own Pause, Play
// and Complete are ignored (with a warning); Kill drops it from the sequence.
class Tween {
public:
    Tween() = default;
    // Wraps a tween's state; the factories in Tweens make these.
    explicit Tween(std::shared_ptr<tween_detail::TweenCore> core);

    // True until the tween completes or is killed.
    bool IsActive() const;
    // True while active and not paused (nor paused through its sequence).
    bool IsPlaying() const;
    // Ends the tween; with complete=true it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Holds the tween where it is until Play.
    void Pause();
    // Lets a paused tween go on.
    void Play();
    // Jumps to the end (the end of the current loop for endless loops), runs OnComplete and ends the tween.
    void Complete();
    // Seconds of one loop, without the delay.
    float Duration() const;

    // The easing of each loop (Ease::OutQuad unless set).
    Tween& SetEase(Ease ease);
    // Seconds to wait before the first loop begins; start values are read when it ends.
    Tween& SetDelay(float seconds);
    // How often to play (-1: forever; 0 counts as 1) and how each loop begins.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // True: advance by unscaled time, ignoring the time scale.
    Tween& SetUpdate(bool unscaled);
    // Runs after every step that moved the tween.
    Tween& OnUpdate(std::function<void()> callback);
    // Runs once when the last loop ends (not when the tween is killed).
    Tween& OnComplete(std::function<void()> callback);
    // Runs once when the tween ends for any reason, after OnComplete.
    Tween& OnKill(std::function<void()> callback);
    // The tween dies with this object (a dead handle kills it on its next step).
    Tween& SetTarget(Object& target);
    Tween& SetTarget(const Handle<Object>& target);
    template <class T>
    Tween& SetTarget(const Handle<T>& target) {
        return SetTarget(target.template As<Object>());
    }
    // The tween dies when this lifetime token expires.
    Tween& SetTarget(std::weak_ptr<void> lifetime);

    // True when both refer to the same tween.
    friend bool operator==(const Tween& a, const Tween& b) {
        return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
    }

protected:
    std::shared_ptr<tween_detail::TweenCore> Core() const { return core_.lock(); }

private:
    friend class Sequence;
    std::weak_ptr<tween_detail::TweenCore> core_;
};

}  // namespace engine
