#pragma once

#include <optional>

#include "engine/core/Vec2.h"
#include "foundation/geometry/Line.h"

namespace game::LineSegment {

// The line through p1 and p2.
Line LineEquation(engine::Vec2 p1, engine::Vec2 p2);

// The point where two lines meet, or nothing when they are parallel (or the
// same line).
std::optional<engine::Vec2> CrossingPoint(const Line& line1, const Line& line2);

// ax * by - ay * bx
constexpr float VectorProd(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }

// True when the segments p1-p2 and p3-p4 cross strictly: each segment's ends
// lie strictly on opposite sides of the other's line, so a touching end
// point or collinear segments give false. point becomes the crossing point,
// or (0, 0) when they do not cross.
bool AreCrossing(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4, engine::Vec2& point);

}  // namespace game::LineSegment
