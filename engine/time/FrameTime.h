#pragma once

#include <cstdint>

namespace engine {

// The times of the current frame, as the frame loop sets them before any
// update runs. Scaled values follow `timeScale` (0 freezes them); unscaled
// and realtime values never do.
struct FrameTime {
    double deltaTime = 0.0;          // scaled step of this frame, seconds
    double unscaledDeltaTime = 0.0;  // step of this frame before scaling
    double fixedDeltaTime = 0.02;    // scaled step of one fixed update
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // unscaled seconds since start
    double timeScale = 1.0;
    std::int64_t frameCount = 0;
    bool inFixedUpdate = false;
};

}  // namespace engine
