/*
 * Accumulates the path of one touch point by point, keeping running totals instead of the points
 * themselves, and copies them into the swipe, drag or tap record that listeners receive.
 */
#include "foundation/gestures/ActiveGesture.h"

namespace game {
namespace {

engine::Vec2 UnitFrom(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 delta = to - from;
    const float distance = delta.Length();
    // A distance this small has no dependable direction, and dividing by zero would spread
    // non-numbers into the sameness.
    if (distance <= 0.00001f) return {};
    return delta / distance;
}

}  // namespace

ActiveGesture::ActiveGesture(int inputId, double time, engine::Vec2 position)
    : InputId(inputId), StartTime(time), EndTime(time), StartPosition(position), EndPosition(position) {}

void ActiveGesture::SubmitPoint(engine::Vec2 position, double time) {
    EndTime = time;
    const engine::Vec2 delta = position - EndPosition;
    const float length = delta.Length();
    // Leaves before the sample count and the division, so resting in place does not dilute the
    // sameness.
    if (length == 0.0f) return;
    ++Samples;
    const engine::Vec2 step = delta / length;
    const engine::Vec2 fromStart = UnitFrom(StartPosition, position);
    // Must be saved before EndPosition is overwritten below.
    PreviousPosition = EndPosition;
    accumulatedNormalized += step;
    // Averages how well each unit step agrees with the overall direction; Samples - 1 is the
    // number of moves, at least 1 here. Moving right 10 and then up 10 gives (0.71, 0.71) dot (1,
    // 1) / 2, about 0.71, while a straight path gives 1.
    SwipeDirectionSameness = engine::Vec2::Dot(fromStart, accumulatedNormalized) / static_cast<float>(Samples - 1);
    TravelDistance += length;
    EndPosition = position;
}

engine::Vec2 ActiveGesture::Direction() const { return UnitFrom(StartPosition, EndPosition); }

SwipeInput ActiveGesture::ToSwipeInput() const {
    SwipeInput input;
    input.InputId = InputId;
    input.StartPosition = StartPosition;
    input.PreviousPosition = PreviousPosition;
    input.EndPosition = EndPosition;
    input.SwipeDirection = Direction();
    const double duration = Duration();
    // A press and release at one time would otherwise divide by zero.
    input.SwipeVelocity = duration > 0.0 ? static_cast<float>(TravelDistance / duration) : 0.0f;
    input.TravelDistance = TravelDistance;
    input.SwipeDuration = duration;
    input.SwipeSameness = SwipeDirectionSameness;
    return input;
}

DragInput ActiveGesture::ToDragInput() const {
    DragInput input;
    input.InputId = InputId;
    input.StartPosition = StartPosition;
    input.PreviousPosition = PreviousPosition;
    input.EndPosition = EndPosition;
    input.DragDirection = Direction();
    input.TravelDistance = TravelDistance;
    input.DragDuration = Duration();
    input.DragSameness = SwipeDirectionSameness;
    return input;
}

TapInput ActiveGesture::ToTapInput() const {
    TapInput input;
    input.InputId = InputId;
    input.PressPosition = StartPosition;
    input.ReleasePosition = EndPosition;
    input.TapDuration = Duration();
    input.TapDrift = TravelDistance;
    input.TimeStamp = EndTime;
    return input;
}

}  // namespace game
