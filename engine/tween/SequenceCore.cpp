/*
 * Plays a timeline of tweens and callbacks kept sorted by start time. Items are added while
 * Editable allows it, each stretching the duration when it reaches past the end. During play,
 * ShowAt turns a placement into a timeline time, walks the cursor through the loops in between,
 * and lets MoveTimeline bring the children along. Children and callbacks may kill the sequence
 * while it moves, so killed is checked after each step that can run them.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace engine::tween_detail {
namespace {

// Loops walked in one move before the rest are skipped (a long frame over a very short sequence).
constexpr int kMaxLoopsPerMove = 64;

}  // namespace

SequenceCore::SequenceCore() : TweenCore(0.0, Ease::Linear) {}

bool SequenceCore::Editable(const char* action) const {
    if (killed) {
        log::Warning(std::string("Sequence was killed; ") + action + " ignored");
        return false;
    }
    // A position above 0 closes the timeline even if the sequence has not started yet.
    if (started || position > 0.0) {
        log::Warning(std::string("Sequence is already playing; ") + action + " ignored");
        return false;
    }
    return true;
}

bool SequenceCore::AddTween(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween->killed) {
        log::Warning("Tween is no longer active; it was not added to the sequence");
        return false;
    }
    if (tween.get() == this) {
        log::Warning("A sequence cannot hold itself; it was not added");
        return false;
    }
    if (tween->inSequence) {
        log::Warning("Tween already belongs to a sequence; it was not added again");
        return false;
    }
    if (tween->started || tween->position > 0.0) {
        log::Warning("Tween is already playing; it was not added to the sequence");
        return false;
    }
    // Catches a cycle that inSequence misses, because the outermost sequence belongs to none: if A
    // holds B, adding A to B finds A among B's parents. Such a cycle would have the two own each
    // other and never be freed.
    for (auto outer = parent.lock(); outer; outer = outer->parent.lock()) {
        if (outer == tween) {
            log::Warning("A sequence cannot hold a sequence that holds it; it was not added");
            return false;
        }
    }
    if (tween->InfiniteLoops()) {
        log::Warning("Endless loops inside a sequence play once");
        // This has to come before Length() is read below, since a place on the timeline needs a
        // finite length.
        tween->loops = 1;
    }
    tween->inSequence = true;
    // The link to the parent is weak because the parent already owns the child through its item.
    tween->parent = weak_from_this();
    const double start = std::max(0.0, at);
    Item item;
    item.at = start;
    item.length = tween->Length();
    item.tween = tween;
    // Only an item that ends past the current end stretches the timeline: start 2 and length 0.5
    // turn a duration of 1 into 2.5 but leave 5 as it is.
    duration = std::max(duration, start + item.length);
    lastTweenStart_ = start;
    Insert(std::move(item));
    return true;
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
    Item item;
    item.at = std::max(0.0, at);
    item.callback = std::move(callback);
    duration = std::max(duration, item.at);
    Insert(std::move(item));
}

void SequenceCore::AddInterval(double seconds) { duration += std::max(0.0, seconds); }

void SequenceCore::Insert(Item item) {
    // Places the item after those with the same time, so equal times keep the order in which they
    // were added. MoveTimeline relies on the sorting to stop early.
    const auto place = std::upper_bound(items_.begin(), items_.end(), item.at,
                                        [](double at, const Item& existing) { return at < existing.at; });
    items_.insert(place, std::move(item));
}

void SequenceCore::KillChildren() {
    for (const Item& item : items_) {
        if (item.tween) item.tween->Kill();
    }
}

void SequenceCore::ResetCallbacks() {
    for (Item& item : items_) item.fired = false;
}

// Odd yoyo loops mirror the progress before easing: fraction 0.25 of loop 1 with a duration of 4
// gives time 3 under Linear. The eased value is clamped because Back and Elastic leave the range
// from 0 to 1.
double SequenceCore::TimelineTime(const Placement& at) const {
    const bool backwards = loopType == LoopType::Yoyo && at.loop % 2 == 1;
    const double progress = backwards ? 1.0 - at.fraction : at.fraction;
    if (ease == Ease::Linear) return progress * duration;
    const double eased = Evaluate(ease, static_cast<float>(progress));
    return std::clamp(eased, 0.0, 1.0) * duration;
}

void SequenceCore::Begin() {
    cursorLoop_ = 0;
    cursorTime_ = 0.0;
    ResetCallbacks();
}

void SequenceCore::ShowAt(const Placement& at, bool rewinding) {
    const double time = TimelineTime(at);
    // Moving back (a sequence that holds this one rewinds) runs no callbacks.
    silent_ = rewinding;

    // For an earlier loop the timeline is wound back to 0 and then walked forwards again from loop
    // 0.
    if (at.loop < cursorLoop_) {
        MoveTimeline(cursorTime_, 0.0);
        if (killed) return;
        cursorLoop_ = 0;
        cursorTime_ = 0.0;
        ResetCallbacks();
    }
    int walked = 0;
    // Every loop walked is played to its end, so that children reach their final state and
    // callbacks not yet passed still run.
    while (cursorLoop_ < at.loop) {
        const bool backwards = loopType == LoopType::Yoyo && cursorLoop_ % 2 == 1;
        const double loopEnd = backwards ? 0.0 : duration;
        MoveTimeline(cursorTime_, loopEnd);
        if (killed) return;
        ++cursorLoop_;
        if (loopType == LoopType::Yoyo) {
            cursorTime_ = loopEnd;
            // Flags are cleared only when an outward loop begins. Clearing them at the far end too
            // would run callbacks again when the backward loop starts with a move from duration to
            // duration, which counts as forwards.
            if (cursorLoop_ % 2 == 0) ResetCallbacks();
        } else {
            const bool wasSilent = silent_;
            silent_ = true;
            MoveTimeline(loopEnd, 0.0);
            silent_ = wasSilent;
            if (killed) return;
            // Moving back to 0 does not clear the flag of a callback at time 0, so all flags are
            // cleared here.
            ResetCallbacks();
        }
        if (++walked >= kMaxLoopsPerMove && cursorLoop_ < at.loop) {
            std::int64_t skip = at.loop - cursorLoop_;
            // An even skip keeps the cursor's direction in step with cursorTime_. With the cursor
            // at loop 64 and the target at 101, 37 becomes 36 and the last loop is walked
            // normally.
            if (loopType == LoopType::Yoyo) skip -= skip % 2;
            cursorLoop_ += skip;
        }
    }
    MoveTimeline(cursorTime_, time);
    silent_ = false;
}

void SequenceCore::MoveTimeline(double from, double to) {
    // Indexes, not iterators: nothing may add items while the sequence plays, but stay safe.
    if (to >= from) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].at > to + kTimeTolerance) break;
            if (items_[i].tween) {
                // This copy keeps the tween alive while GoTo runs.
                const std::shared_ptr<TweenCore> tween = items_[i].tween;
                if (tween->killed) continue;
                const double local = std::clamp(to - items_[i].at, 0.0, items_[i].length);
                // A tween that has not started is still moved, even to local time 0, so that it
                // begins.
                if (tween->started && tween->position == local) continue;
                tween->GoTo(local, false);
            } else if (!items_[i].fired && !silent_) {
                // Marked before the call, so that a callback which moves the timeline again does
                // not run twice.
                items_[i].fired = true;
                std::function<void()> callback = items_[i].callback;
                if (callback) callback();
            }
            if (killed) return;
        }
    } else {
        // Runs from the last item to the first, undoing later tweens before earlier ones. Tweens
        // that never started have nothing to undo.
        for (std::size_t i = items_.size(); i-- > 0;) {
            if (i >= items_.size()) continue;
            if (items_[i].tween) {
                const std::shared_ptr<TweenCore> tween = items_[i].tween;
                if (tween->killed || !tween->started) continue;
                const double local = std::clamp(to - items_[i].at, 0.0, items_[i].length);
                if (tween->position == local) continue;
                tween->GoTo(local, false);
            } else if (items_[i].at > to + kTimeTolerance) {
                // Clears the flag of a callback now ahead of the cursor, so that it can run when
                // passed again.
                items_[i].fired = false;
            }
            if (killed) return;
        }
    }
    cursorTime_ = to;
}

}  // namespace engine::tween_detail
