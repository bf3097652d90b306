#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

namespace tween_detail {
class SequenceCore;
}

// A tween made of other tweens and callbacks laid out on a timeline. The
// tweens it holds are driven by it, not by the tween manager. A sequence is
// built before it starts playing (before the tween manager's next tick);
// additions after that are ignored with a warning. Killing a sequence kills
// what it holds. Its timeline plays `Ease::Linear` unless told otherwise;
// Incremental loops of a sequence play as Restart.
class Sequence : public Tween {
public:
    Sequence() = default;
    // Wraps a sequence's state; Tweens::NewSequence makes these.
    explicit Sequence(std::shared_ptr<tween_detail::SequenceCore> core);

    // Adds a tween at the end of the timeline.
    Sequence& Append(const Tween& tween);
    // Adds empty time at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    // Adds a tween that starts together with the previously added one.
    Sequence& Join(const Tween& tween);
    // Adds a tween that starts at this time of the timeline.
    Sequence& Insert(float at, const Tween& tween);
    // Adds a callback at the end of the timeline.
    Sequence& AppendCallback(std::function<void()> callback);
    // Adds a callback at this time of the timeline.
    Sequence& InsertCallback(float at, std::function<void()> callback);

    // Tween's settings, returning the sequence so that building chains on.
    Sequence& SetEase(Ease ease);
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Sequence& SetUpdate(bool unscaled);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& OnKill(std::function<void()> callback);
    Sequence& SetTarget(Object& target);
    Sequence& SetTarget(const Handle<Object>& target);
    template <class T>
    Sequence& SetTarget(const Handle<T>& target) {
        return SetTarget(target.template As<Object>());
    }
    Sequence& SetTarget(std::weak_ptr<void> lifetime);

private:
    std::shared_ptr<tween_detail::SequenceCore> SequenceState() const;
};

}  // namespace engine
