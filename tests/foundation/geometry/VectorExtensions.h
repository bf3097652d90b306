#pragma once

#include <cmath>
#include <limits>

#include "engine/core/Vec2.h"
#include "foundation/geometry/Int2.h"

namespace game::VectorExtensions {

// (v.x, v.z): a 3D point seen from above.
constexpr engine::Vec2 To2D(engine::Vec3 v) { return {v.x, v.z}; }

// (v.x, 0, v.y): a 2D point laid on the ground.
constexpr engine::Vec3 To3D(engine::Vec2 v) { return {v.x, 0.0f, v.y}; }

// from.x * to.y - from.y * to.x
constexpr float Determinant(engine::Vec2 from, engine::Vec2 to) { return from.x * to.y - from.y * to.x; }

// Whether direction turns to the left (counter-clockwise) of forward.
constexpr bool IsLeft(engine::Vec2 forward, engine::Vec2 direction) { return Determinant(forward, direction) > 0.0f; }

// The components truncated toward zero; values beyond the int range saturate
// and a non-number gives 0.
inline Int2 ToInt2(engine::Vec2 v) {
    const auto truncate = [](float value) {
        if (std::isnan(value)) return 0;
        const double whole = std::trunc(static_cast<double>(value));
        if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        return static_cast<int>(whole);
    };
    return {truncate(v.x), truncate(v.y)};
}

}  // namespace game::VectorExtensions
