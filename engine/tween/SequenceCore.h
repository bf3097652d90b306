#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::tween_detail {

// A timeline of tweens and callbacks, each placed at a time. The sequence
// moves every tween it holds; callbacks run when the timeline passes them
// going forwards (on every loop; on the outward half of yoyo loops).
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Places a tween at a time; false (with a warning) when it cannot be taken.
    bool AddTween(double at, const std::shared_ptr<TweenCore>& tween);
    void AddCallback(double at, std::function<void()> callback);
    void AddInterval(double seconds);
    // Where the last placed tween starts: Join puts the next one there.
    double LastTweenStart() const { return lastTweenStart_; }
    // False (with a warning) once the sequence has begun to play.
    bool Editable(const char* action) const;

protected:
    void Begin() override;
    void ShowAt(const Placement& at, bool rewinding) override;
    void KillChildren() override;

private:
    struct Item {
        double at = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    void Insert(Item item);
    // Moves the timeline within one loop, from one time to another.
    void MoveTimeline(double from, double to);
    double TimelineTime(const Placement& at) const;
    void ResetCallbacks();

    std::vector<Item> items_;
    double lastTweenStart_ = 0.0;
    std::int64_t cursorLoop_ = 0;
    double cursorTime_ = 0.0;
    bool silent_ = false;  // callbacks do not run while the timeline is rewound
};

}  // namespace engine::tween_detail
