/*
 * Moves a tween's playhead and turns it into what is shown: Step adds the frame's seconds, GoTo
 * clamps and stores the position, Place splits it into a loop and a fraction, and ShowAt applies
 * that. Callbacks may kill or complete the tween while it moves, so killed is checked again after
 * they run, and a Complete asked for from inside waits until GoTo has returned.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween_detail {

TweenCore::TweenCore(double tweenDuration, Ease tweenEase) : duration(tweenDuration), ease(tweenEase) {}

TweenCore::~TweenCore() = default;

bool TweenCore::TargetAlive() const {
    if (hasTargetObject && !targetObject.Alive()) return false;
    if (hasTargetLifetime && targetLifetime.expired()) return false;
    return true;
}

double TweenCore::Length() const {
    // A negative loops would make the sum below too small; infinity also leaves GoTo's clamp
    // without an upper bound.
    if (InfiniteLoops()) return std::numeric_limits<double>::infinity();
    return delay + duration * static_cast<double>(loops);
}

bool TweenCore::Playing() const {
    if (killed) return false;
    if (inSequence) {
        const auto sequence = parent.lock();
        return sequence && sequence->Playing();
    }
    return !paused;
}

// With delay 1, duration 2 and 3 loops, playhead 4.5 gives t = 3.5 and q = 1.75, so loop 1 at
// fraction 0.75. Playhead 7 gives t = 6, the whole run, so loop 2 at fraction 1, finished.
Placement TweenCore::Place(double playhead, bool forceFinish) const {
    const double t = std::max(0.0, playhead - delay);
    const bool zeroLength = duration <= kTimeTolerance;
    if (forceFinish) {
        std::int64_t loop = 0;
        if (!InfiniteLoops()) {
            loop = loops - 1;
        } else if (!zeroLength) {
            loop = static_cast<std::int64_t>(std::floor(t / duration + kTimeTolerance));
            // A playhead right on a boundary belongs to the loop that just ended: with duration 2
            // and t = 4, loop 2 becomes 1. CompletionPosition lands on such a boundary, and GoTo
            // places it again, so without this the next loop would be shown.
            if (loop > 0 && t < static_cast<double>(loop) * duration + kTimeTolerance) --loop;
        }
        return {loop, 1.0, true};
    }
    if (zeroLength) {
        if (InfiniteLoops()) return {0, 1.0, false};
        return {loops - 1, 1.0, true};
    }
    if (!InfiniteLoops() && t >= duration * static_cast<double>(loops) - kTimeTolerance) {
        return {loops - 1, 1.0, true};
    }
    const double q = t / duration;
    const double whole = std::floor(q);
    return {static_cast<std::int64_t>(whole), std::clamp(q - whole, 0.0, 1.0), false};
}

void TweenCore::Step(double seconds) {
    if (killed || paused || inSequence) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    advancing_ = true;
    GoTo(position + seconds, false);
    advancing_ = false;
    if (killed) return;
    if (completeRequested_) {
        completeRequested_ = false;
        Complete();
        return;
    }
    if (completed) Kill();
}

double TweenCore::CompletionPosition() const {
    if (!InfiniteLoops()) return Length();
    if (duration <= kTimeTolerance) return delay;
    const Placement here = Place(position, true);
    return delay + duration * static_cast<double>(here.loop + 1);
}

void TweenCore::Complete() {
    if (killed) return;
    if (inSequence) {
        log::Warning("A tween inside a sequence is completed by its sequence; Complete ignored");
        return;
    }
    if (advancing_) {
        completeRequested_ = true;
        return;
    }
    advancing_ = true;
    if (TargetAlive()) GoTo(CompletionPosition(), true);
    advancing_ = false;
    Kill();
}

void TweenCore::Kill() {
    if (killed) return;
    // Set before anything else runs, so a Kill from a child or from onKill returns at once.
    killed = true;
    KillChildren();
    Fire(onKill);
}

bool TweenCore::Fire(std::function<void()>& callback) {
    if (callback) {
        // Held aside while it runs: the callback may replace itself through its handle.
        std::function<void()> running = std::move(callback);
        // A moved-from std::function is in an unspecified state; clearing it lets the check after
        // the call recognise a replacement.
        callback = nullptr;
        running();
        if (!callback) callback = std::move(running);
    }
    return !killed;
}

void TweenCore::GoTo(double playhead, bool forceFinish) {
    if (killed) return;
    const double previous = position;
    position = std::clamp(playhead, 0.0, Length());
    const bool begun = forceFinish || position + kTimeTolerance >= delay;
    if (!begun && !started) return;
    if (!TargetAlive()) {
        Kill();
        return;
    }
    if (!started) {
        started = true;
        Begin();
        if (killed) return;
    }
    // Moved back before the delay (by a sequence): shown at the start.
    const Placement at = begun ? Place(position, forceFinish) : Placement{};
    ShowAt(at, position < previous);
    if (killed) return;
    if (!Fire(onUpdate)) return;
    if (!at.finished) {
        // Leaving the end, as when a sequence rewinds, lets onComplete run again on the next
        // arrival.
        completed = false;
    } else if (!completed) {
        completed = true;
        Fire(onComplete);
    }
}

void PropertyTweenCore::ShowAt(const Placement& at, bool) {
    // Odd loops run backwards: loop 1 at fraction 0.25 shows progress 0.75. Mirroring before
    // easing makes the way back retrace the same curve.
    const bool backwards = loopType == LoopType::Yoyo && at.loop % 2 == 1;
    const float progress = static_cast<float>(backwards ? 1.0 - at.fraction : at.fraction);
    Show(Evaluate(ease, progress), loopType == LoopType::Incremental ? at.loop : 0);
}

}  // namespace engine::tween_detail
