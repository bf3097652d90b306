#pragma once

#include "engine/core/Vec2.h"

namespace game {

// A press, a drag start, a potential swipe or a finished swipe.
struct SwipeInput {
    int InputId = 0;
    engine::Vec2 StartPosition{};
    engine::Vec2 PreviousPosition{};
    engine::Vec2 EndPosition{};
    engine::Vec2 SwipeDirection{};  // unit vector from start to end; zero when they meet
    float SwipeVelocity = 0.0f;     // travel per second
    float TravelDistance = 0.0f;
    double SwipeDuration = 0.0;
    float SwipeSameness = 0.0f;
};

// One step of a drag, or its end.
struct DragInput {
    int InputId = 0;
    engine::Vec2 StartPosition{};
    engine::Vec2 PreviousPosition{};
    engine::Vec2 EndPosition{};
    engine::Vec2 DragDirection{};
    float DragVelocity = 0.0f;  // not measured
    float TravelDistance = 0.0f;
    double DragDuration = 0.0;
    float DragSameness = 0.0f;
};

// A short, still touch.
struct TapInput {
    int InputId = 0;
    engine::Vec2 PressPosition{};
    engine::Vec2 ReleasePosition{};
    double TapDuration = 0.0;
    float TapDrift = 0.0f;
    double TimeStamp = 0.0;
};

}  // namespace game
