#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

#include <functional>

namespace game {

enum class EFingerAnimation { NONE = 0, PULSE = 1, FREEZE = 2, LOOP_TAP = 3 };

// The pointing finger over the screen: it taps in a loop, pulses, holds
// still, or swipes from one point to another in a loop (hold, 0.5 s, move
// in 1 s, release, 0.5 s). Points are given in the world (cells) or on
// the screen (buttons); the finger keeps screen points of the 1080x1920
// canvas. Its view draws it where it says.
class FingerController final : public engine::Object {
public:
    static constexpr double kSwipeHold = 0.5;
    static constexpr double kSwipeMove = 1.0;

    FingerController() : engine::Object("FingerController") {}

    // How a world point lands on the screen (the field's camera).
    void SetWorldToScreen(std::function<engine::Vec2(engine::Vec3)> toScreen) { toScreen_ = std::move(toScreen); }

    FingerController& Display();
    void Hide();
    FingerController& SetScreenPosition(engine::Vec3 worldPosition);
    FingerController& SetCanvasPosition(engine::Vec2 screenPoint);
    FingerController& StartLoopTapAnimation() { return Animate(EFingerAnimation::LOOP_TAP); }
    FingerController& StartPulseAnimation() { return Animate(EFingerAnimation::PULSE); }
    FingerController& StartFreezeAnimation() { return Animate(EFingerAnimation::FREEZE); }
    void StartAnimation(EFingerAnimation animation);
    // The swipe loop between two world points.
    void StartSequenceSwipe(engine::Vec3 start, engine::Vec3 end);
    void StopSequence();
    void LeftHand() { mirrored_ = true; }
    void RightHand() { mirrored_ = false; }

    bool Shown() const { return shown_; }
    bool Swiping() const { return swiping_; }
    bool Mirrored() const { return mirrored_; }
    EFingerAnimation Animation() const { return animation_; }
    // Where the fingertip points now, and whether it presses.
    engine::Vec2 Point() const { return point_; }
    bool Pressing() const;
    // The time since the animation began.
    double Phase() const { return time_; }
    // Moves the animation on (the frame update calls it).
    void Advance(double seconds);

protected:
    void Update(const engine::FrameTime& time) override;

private:
    FingerController& Animate(EFingerAnimation animation);
    engine::Vec2 ToScreen(engine::Vec3 world) const;

    std::function<engine::Vec2(engine::Vec3)> toScreen_;
    bool shown_ = false;
    bool mirrored_ = false;
    EFingerAnimation animation_ = EFingerAnimation::NONE;
    engine::Vec2 point_{};
    bool swiping_ = false;
    engine::Vec2 swipeStart_{};
    engine::Vec2 swipeEnd_{};
    double time_ = 0.0;
};

}  // namespace game
