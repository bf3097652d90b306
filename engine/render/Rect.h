#pragma once

#include "engine/core/Vec2.h"

#include <algorithm>

namespace engine::render {

// An axis-aligned rectangle in canvas pixels: x grows to the right, y grows
// downwards, (x, y) is the top-left corner.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float Left() const { return x; }
    constexpr float Top() const { return y; }
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Size() const { return {w, h}; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Empty() const { return w <= 0.0f || h <= 0.0f; }
    constexpr bool operator==(const RectF&) const = default;

    // True when the point lies inside; the right and bottom edges are outside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    // The overlap of two rectangles (empty, with zero size, when they miss).
    static RectF Intersect(const RectF& a, const RectF& b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::min(a.Right(), b.Right());
        const float bottom = std::min(a.Bottom(), b.Bottom());
        if (right <= left || bottom <= top) return {left, top, 0.0f, 0.0f};
        return {left, top, right - left, bottom - top};
    }
    static constexpr RectF FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

// A rectangle of whole pixels inside a texture.
struct RectI {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr bool operator==(const RectI&) const = default;
};

}  // namespace engine::render
