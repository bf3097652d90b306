#pragma once

#include "engine/core/Vec2.h"

namespace engine::input {

// The kinds of pointing device the game reads.
enum class PointerDevice { Mouse, Pen, Touch };

// How many touches are tracked at once; further fingers are ignored.
inline constexpr int MaxTouches = 5;

// One change of one pointer: it went down, moved or went up. Positions are in
// screen pixels of the logical canvas with the origin at the top-left corner
// and y downwards, as the window, the UI canvases and command scripts all
// count them; times are seconds of the realtime clock.
struct PointerEvent {
    PointerDevice device = PointerDevice::Mouse;
    int touchIndex = -1;   // the touch slot, 0 to MaxTouches - 1; -1 for mouse and pen
    int touchId = 0;       // a touch's id, unique while it lasts; 0 for mouse and pen
    bool contact = false;  // the pointer is down
    Vec2 position{};
    float pressure = 0.0f;
    Vec2 radius{};
    Vec2 tilt{};
    float twist = 0.0f;
    double time = 0.0;
};

}  // namespace engine::input
