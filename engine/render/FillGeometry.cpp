#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {
namespace {

// Where a ray from the centre at an angle (0 up, growing clockwise) leaves
// the unit square [-1, 1]^2.
Vec2 SquareEdge(float angle) {
    const float sx = std::sin(angle);
    const float sy = -std::cos(angle);
    const float m = std::max(std::abs(sx), std::abs(sy));
    return {sx / m, sy / m};
}

}  // namespace

FillGeometry RadialFill(const RectF& dest, const RectF& uv, float amount, bool clockwise, Color color) {
    FillGeometry g;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || dest.Empty()) return g;
    const Vec2 c = dest.Center();
    const Vec2 half{dest.w * 0.5f, dest.h * 0.5f};
    auto vertexAt = [&](Vec2 unit) {
        Vertex v;
        v.position = {c.x + unit.x * half.x, c.y + unit.y * half.y};
        v.color = color;
        v.uv = {uv.x + (unit.x * 0.5f + 0.5f) * uv.w, uv.y + (unit.y * 0.5f + 0.5f) * uv.h};
        return v;
    };
    g.vertices.push_back(vertexAt({0.0f, 0.0f}));
    const float total = amount * 2.0f * std::numbers::pi_v<float>;
    const float dir = clockwise ? 1.0f : -1.0f;
    // Break the sweep at every corner of the square so each piece is a
    // straight edge.
    FixedList<float, 6> angles;
    angles.push_back(0.0f);
    for (int corner = 0; corner < 4; ++corner) {
        const float a = (0.25f + 0.5f * static_cast<float>(corner)) * std::numbers::pi_v<float>;
        if (a < total) angles.push_back(a);
    }
    angles.push_back(total);
    for (float a : angles) g.vertices.push_back(vertexAt(SquareEdge(a * dir)));
    for (std::size_t i = 1; i + 1 < g.vertices.size(); ++i) {
        g.indices.push_back(0);
        g.indices.push_back(static_cast<int>(i));
        g.indices.push_back(static_cast<int>(i + 1));
    }
    return g;
}

}  // namespace engine::render
