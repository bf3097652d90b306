/*
 * Builds a sequence's timeline through a chainable handle. Each adding method fetches the shared
 * state, does nothing if it is gone, asks Editable whether additions are still allowed, and then
 * leaves the placing to SequenceCore. The remaining setters pass straight to Tween and differ only
 * in returning a Sequence, so that a chain can go on adding.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

// A bad time is logged and becomes 0 rather than cancelling the call, so an Insert at NaN still
// places its tween, at the start of the timeline.
double CheckedSeconds(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        log::Error(std::string(what) + " must be a finite number of seconds, not " + std::to_string(seconds));
        return 0.0;
    }
    return seconds;
}

}  // namespace

Sequence::Sequence(std::shared_ptr<tween_detail::SequenceCore> core) : Tween(std::move(core)) {}

// The cast is unchecked; it holds because the constructor accepts nothing but a SequenceCore. The
// result is null for a default-made handle or an ended state.
std::shared_ptr<tween_detail::SequenceCore> Sequence::SequenceState() const {
    return std::static_pointer_cast<tween_detail::SequenceCore>(Core());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (const auto sequence = SequenceState(); sequence && sequence->Editable("Append")) {
        // The current duration is the end of the timeline, and adding extends it: tweens of 1 s
        // and 2 s appended in turn start at 0 and 1 and leave a duration of 3.
        sequence->AddTween(sequence->duration, tween.Core());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto sequence = SequenceState(); sequence && sequence->Editable("AppendInterval")) {
        sequence->AddInterval(CheckedSeconds(seconds, "Sequence interval"));
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (const auto sequence = SequenceState(); sequence && sequence->Editable("Join")) {
        // Follows the last tween accepted by any method, Insert included; intervals and callbacks
        // added in between do not shift it.
        sequence->AddTween(sequence->LastTweenStart(), tween.Core());
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (const auto sequence = SequenceState(); sequence && sequence->Editable("Insert")) {
        sequence->AddTween(CheckedSeconds(at, "Sequence insert time"), tween.Core());
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (const auto sequence = SequenceState(); sequence && sequence->Editable("AppendCallback")) {
        sequence->AddCallback(sequence->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (const auto sequence = SequenceState(); sequence && sequence->Editable("InsertCallback")) {
        sequence->AddCallback(CheckedSeconds(at, "Sequence callback time"), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::SetEase(Ease ease) {
    // The qualified name is needed here and in the setters below: a plain SetEase would call this
    // method again without end.
    Tween::SetEase(ease);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType loopType) {
    Tween::SetLoops(loops, loopType);
    return *this;
}

Sequence& Sequence::SetUpdate(bool unscaled) {
    Tween::SetUpdate(unscaled);
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

Sequence& Sequence::OnKill(std::function<void()> callback) {
    Tween::OnKill(std::move(callback));
    return *this;
}

Sequence& Sequence::SetTarget(Object& target) {
    Tween::SetTarget(target);
    return *this;
}

Sequence& Sequence::SetTarget(const Handle<Object>& target) {
    Tween::SetTarget(target);
    return *this;
}

Sequence& Sequence::SetTarget(std::weak_ptr<void> lifetime) {
    Tween::SetTarget(std::move(lifetime));
    return *this;
}

}  // namespace engine
