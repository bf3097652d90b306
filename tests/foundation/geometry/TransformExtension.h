#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

// The unit directions of an object's local rotation (degrees about the z
// axis, counter-clockwise): forward and back lie along the axis and do not turn.
namespace game::TransformExtension {

namespace detail {

inline engine::Vec3 Turned(const engine::Object& transform, float x, float y) {
    const float radians = transform.LocalRotation() * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {x * cosine - y * sine, x * sine + y * cosine, 0.0f};
}

}  // namespace detail

inline engine::Vec3 LocalForward(const engine::Object&) { return {0.0f, 0.0f, 1.0f}; }
inline engine::Vec3 LocalBack(const engine::Object&) { return {0.0f, 0.0f, -1.0f}; }
inline engine::Vec3 LocalUp(const engine::Object& transform) { return detail::Turned(transform, 0.0f, 1.0f); }
inline engine::Vec3 LocalDown(const engine::Object& transform) { return detail::Turned(transform, 0.0f, -1.0f); }
inline engine::Vec3 LocalRight(const engine::Object& transform) { return detail::Turned(transform, 1.0f, 0.0f); }
inline engine::Vec3 LocalLeft(const engine::Object& transform) { return detail::Turned(transform, -1.0f, 0.0f); }

}  // namespace game::TransformExtension
