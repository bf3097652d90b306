/*
 * Decides by the signs of cross products whether two segments cross, and only then intersects
 * their full lines to find the point.
 */
#include "foundation/geometry/LineSegment.h"

namespace game::LineSegment {

Line LineEquation(engine::Vec2 p1, engine::Vec2 p2) {
    // For (0, 1) and (2, 3) this gives a = 2, b = -2, c = 2, which both points satisfy. Equal
    // points give all zeros, which CrossingPoint treats as parallel.
    return Line{p2.y - p1.y, p1.x - p2.x, p1.y * (p2.x - p1.x) - p1.x * (p2.y - p1.y)};
}

std::optional<engine::Vec2> CrossingPoint(const Line& line1, const Line& line2) {
    const float d = line1.a * line2.b - line1.b * line2.a;
    if (d == 0.0f) return std::nullopt;
    return engine::Vec2{(line1.b * line2.c - line2.b * line1.c) / d, (line2.a * line1.c - line1.a * line2.c) / d};
}

bool AreCrossing(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, engine::Vec2 p4, engine::Vec2& point) {
    // Cleared first so that each false return leaves (0, 0).
    point = {0.0f, 0.0f};
    const float side1 = VectorProd(p4.x - p3.x, p4.y - p3.y, p1.x - p3.x, p1.y - p3.y);
    const float side2 = VectorProd(p4.x - p3.x, p4.y - p3.y, p2.x - p3.x, p2.y - p3.y);
    const float side3 = VectorProd(p2.x - p1.x, p2.y - p1.y, p3.x - p1.x, p3.y - p1.y);
    const float side4 = VectorProd(p2.x - p1.x, p2.y - p1.y, p4.x - p1.x, p4.y - p1.y);
    const bool oppositeOnSecond = (side1 > 0.0f && side2 < 0.0f) || (side1 < 0.0f && side2 > 0.0f);
    const bool oppositeOnFirst = (side3 > 0.0f && side4 < 0.0f) || (side3 < 0.0f && side4 > 0.0f);
    if (!oppositeOnSecond || !oppositeOnFirst) return false;
    const std::optional<engine::Vec2> crossing = CrossingPoint(LineEquation(p1, p2), LineEquation(p3, p4));
    // Guards against a determinant that rounds to zero although the sides differ.
    if (!crossing) return false;
    point = *crossing;
    return true;
}

}  // namespace game::LineSegment
