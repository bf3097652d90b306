#pragma once

#include "engine/physics/Shapes.h"

// Exact overlap tests between placed shapes. Edges count: shapes that only
// touch overlap, and a point on an edge is inside.
namespace engine::physics {

// Whether a point lies inside a shape placed at `position`.
bool ShapeContainsPoint(const Shape& shape, Vec2 position, Vec2 point);

// Whether two placed shapes overlap.
bool ShapesOverlap(const Shape& a, Vec2 positionA, const Shape& b, Vec2 positionB);

// Whether a shape moved in a straight line from `from` to `to` overlaps the
// other placed shape at any point on its way, ends included.
bool SweepOverlaps(const Shape& moving, Vec2 from, Vec2 to, const Shape& other, Vec2 otherPosition);

}  // namespace engine::physics
