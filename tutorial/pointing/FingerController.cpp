/*
 * Keeps where the finger points and whether it presses, for a view to read. One clock, time_,
 * serves both the tap and the swipe, runs only while the finger is shown, and restarts with each
 * new animation or swipe. A running swipe overrides the animation.
 */
#include "tutorial/pointing/FingerController.h"

#include <cmath>

namespace game {

FingerController& FingerController::Display() {
    shown_ = true;
    return *this;
}

void FingerController::Hide() { shown_ = false; }

engine::Vec2 FingerController::ToScreen(engine::Vec3 world) const {
    return toScreen_ ? toScreen_(world) : engine::Vec2{world.x, world.y};
}

FingerController& FingerController::SetScreenPosition(engine::Vec3 worldPosition) {
    point_ = ToScreen(worldPosition);
    return *this;
}

FingerController& FingerController::SetCanvasPosition(engine::Vec2 screenPoint) {
    point_ = screenPoint;
    return *this;
}

FingerController& FingerController::Animate(EFingerAnimation animation) {
    animation_ = animation;
    time_ = 0.0;
    return *this;
}

void FingerController::StartAnimation(EFingerAnimation animation) {
    if (animation != EFingerAnimation::NONE) Animate(animation);
}

void FingerController::StartSequenceSwipe(engine::Vec3 start, engine::Vec3 end) {
    swipeStart_ = ToScreen(start);
    swipeEnd_ = ToScreen(end);
    point_ = swipeStart_;
    swiping_ = true;
    time_ = 0.0;
}

// The point stays where the swipe left it.
void FingerController::StopSequence() { swiping_ = false; }

bool FingerController::Pressing() const {
    if (swiping_) return time_ < kSwipeHold + kSwipeMove;
    // A tap presses for the first 0.35 s of each second.
    return animation_ == EFingerAnimation::LOOP_TAP && std::fmod(time_, 1.0) < 0.35;
}

void FingerController::Update(const engine::FrameTime& time) { Advance(time.deltaTime); }

void FingerController::Advance(double seconds) {
    if (!shown_) return;
    time_ += seconds;
    if (!swiping_) {
        // Dropping whole seconds keeps the tap's phase: 1000.4 becomes 0.4.
        if (time_ > 1000.0) time_ = std::fmod(time_, 1.0);
        return;
    }
    const double loop = kSwipeHold * 2 + kSwipeMove;
    if (time_ >= loop) time_ = std::fmod(time_, loop);
    // At 0.75 s t is 0.25 and eased about 0.16; before 0.5 s and after 1.5 s the clamp holds the
    // finger at either end.
    double t = (time_ - kSwipeHold) / kSwipeMove;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // Eased in and out, as a hand moves.
    const double eased = t * t * (3 - 2 * t);
    point_ = {swipeStart_.x + (swipeEnd_.x - swipeStart_.x) * static_cast<float>(eased),
              swipeStart_.y + (swipeEnd_.y - swipeStart_.y) * static_cast<float>(eased)};
}

}  // namespace game
