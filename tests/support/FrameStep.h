#pragma once

#include "engine/time/FrameTime.h"

namespace engine::test {

// The frame time of one step of the given seconds, at time scale 1, for
// systems that tests tick by hand.
inline FrameTime Step(double seconds) {
    FrameTime time;
    time.deltaTime = seconds;
    time.unscaledDeltaTime = seconds;
    return time;
}

}  // namespace engine::test
