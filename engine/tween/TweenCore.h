#pragma once

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Object;
}

// The state behind Tween handles. Game code uses Tween, Sequence and Tweens;
// only the tween library itself reaches in here.
namespace engine::tween_detail {

// Differences of time below this count as none (sums of frame steps drift).
inline constexpr double kTimeTolerance = 1e-6;

// Where a playhead position falls in a tween's run.
struct Placement {
    std::int64_t loop = 0;
    double fraction = 0.0;  // how far through that loop, 0 to 1, before easing
    bool finished = false;  // the last loop is over
};

// A tween's settings and playhead. The playhead `position` counts seconds
// from the start of the delay; a tween driven by a sequence is moved by it.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore(double duration, Ease ease);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    double duration;
    double delay = 0.0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease;
    bool unscaled = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    Handle<Object> targetObject;
    const Object* targetKey = nullptr;  // compared only, never followed
    bool hasTargetObject = false;
    std::weak_ptr<void> targetLifetime;
    bool hasTargetLifetime = false;

    // State.
    double position = 0.0;
    bool started = false;    // the delay has passed once and start values were taken
    bool completed = false;  // the playhead sits at the end of the last loop
    bool killed = false;
    bool paused = false;
    bool inSequence = false;
    std::weak_ptr<TweenCore> parent;  // the sequence that drives it

    bool TargetAlive() const;
    bool InfiniteLoops() const { return loops < 0; }
    // Delay plus every loop; infinite for endless loops.
    double Length() const;
    // True when the tween would move this frame: alive, not paused, nor paused through its sequence.
    bool Playing() const;
    Placement Place(double playhead, bool forceFinish) const;

    // Advances a tween that no sequence drives; finished tweens are killed.
    void Step(double seconds);
    // Jumps to the end (of the current loop, for endless loops), completes and kills.
    void Complete();
    // Ends the tween without completing it; OnKill runs once.
    void Kill();

    // Moves the playhead (delay included) and shows the tween there: the
    // first time past the delay it begins, then it shows its place, runs
    // OnUpdate, and OnComplete once when it reaches its end.
    void GoTo(double playhead, bool forceFinish);

protected:
    // Runs once, when the playhead first passes the delay (or the tween is finished at once).
    virtual void Begin() = 0;
    // Shows the tween at its place in its run; `rewinding` when the playhead moved back.
    virtual void ShowAt(const Placement& at, bool rewinding) = 0;
    virtual void KillChildren() {}
    // Runs a callback; false when the tween was killed meanwhile.
    bool Fire(std::function<void()>& callback);

private:
    double CompletionPosition() const;

    bool advancing_ = false;
    bool completeRequested_ = false;
};

// A tween of one value between a start and an end, with a setter. Its
// Begin takes the start value.
class PropertyTweenCore : public TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    void ShowAt(const Placement& at, bool rewinding) final;
    // Sets the value at this eased progress, shifted by whole changes for incremental loops.
    virtual void Show(float eased, std::int64_t increments) = 0;
};

}  // namespace engine::tween_detail
