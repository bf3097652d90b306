#pragma once

#include "engine/core/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine::render {

// Triangles that show the part of a rectangle swept by a clockwise (or
// anticlockwise) hand from the top centre through amount x 360 degrees.
// uv is the rectangle's region of the texture in 0..1 units.
struct FillGeometry {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};
FillGeometry RadialFill(const RectF& dest, const RectF& uv, float amount, bool clockwise, Color color);

}  // namespace engine::render
