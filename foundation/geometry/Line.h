#pragma once

namespace game {

// The straight line a x + b y + c = 0.
struct Line {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

}  // namespace game
