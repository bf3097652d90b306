#pragma once

#include <cmath>

#include "engine/core/Vec2.h"

namespace game::RectExtensions {

// The point rotated counter-clockwise by angle (radians) about centre.
inline engine::Vec2 Rotate(engine::Vec2 point, engine::Vec2 centre, float angle) {
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    return {centre.x + dx * cosine - dy * sine, centre.y + dx * sine + dy * cosine};
}

// The rectangle's minimum corner rotated by angle about the rectangle's
// centre. Any rectangle type with Min(), Max() and Center() will do.
template <class TRect>
engine::Vec2 GetMinWithRotate(const TRect& rect, float angle) {
    return Rotate(rect.Min(), rect.Center(), angle);
}

// The rectangle's maximum corner rotated by angle about the rectangle's centre.
template <class TRect>
engine::Vec2 GetMaxWithRotate(const TRect& rect, float angle) {
    return Rotate(rect.Max(), rect.Center(), angle);
}

}  // namespace game::RectExtensions
