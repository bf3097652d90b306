#pragma once

#include "engine/core/Vec2.h"
#include "foundation/gestures/GestureInputs.h"

namespace game {

// One tracked gesture, from its press to its release.
struct ActiveGesture {
    int InputId = 0;
    double StartTime = 0.0;
    double EndTime = 0.0;
    engine::Vec2 StartPosition{};
    engine::Vec2 PreviousPosition{};  // the end position before the latest point; zero until the first move
    engine::Vec2 EndPosition{};
    int Samples = 1;
    bool IsDragged = false;
    float SwipeDirectionSameness = 1.0f;
    float TravelDistance = 0.0f;
    engine::Vec2 accumulatedNormalized{};

    ActiveGesture() = default;
    ActiveGesture(int inputId, double time, engine::Vec2 position);

    // Adds a point of the path. A point at the latest position only moves
    // the end time.
    void SubmitPoint(engine::Vec2 position, double time);
    double Duration() const { return EndTime - StartTime; }
    // The unit vector from the start to the end; zero when they (nearly) meet.
    engine::Vec2 Direction() const;

    SwipeInput ToSwipeInput() const;
    DragInput ToDragInput() const;
    TapInput ToTapInput() const;
};

}  // namespace game
