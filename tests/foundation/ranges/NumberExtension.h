#pragma once

#include <cmath>

namespace game::NumberExtension {

// True when the value is within 0.001 of zero.
inline bool IsZero(float value) { return std::fabs(value) <= 0.001f; }

// The value clamped to 0..1.
inline float PercentClamp(float value) {
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

}  // namespace game::NumberExtension
