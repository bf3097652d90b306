#include "engine/physics/Overlap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::physics {

namespace {

// Work in doubles so that edge cases given in floats compare exactly.
struct Point {
    double x;
    double y;
};

Point Centre(const Shape& shape, Vec2 position) {
    const Vec2 offset = std::visit([](const auto& s) { return s.offset; }, shape);
    return {static_cast<double>(position.x) + offset.x, static_cast<double>(position.y) + offset.y};
}

Point HalfSize(const BoxShape& box) {
    return {std::abs(static_cast<double>(box.size.x)) / 2.0, std::abs(static_cast<double>(box.size.y)) / 2.0};
}

double Radius(const CircleShape& circle) { return std::max(0.0, static_cast<double>(circle.radius)); }

double SquaredDistance(Point a, Point b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

double SquaredDistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0.0) return SquaredDistance(p, a);
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return SquaredDistance(p, {a.x + dx * t, a.y + dy * t});
}

double SquaredDistanceToBox(Point p, Point low, Point high) {
    const double dx = std::max({low.x - p.x, 0.0, p.x - high.x});
    const double dy = std::max({low.y - p.y, 0.0, p.y - high.y});
    return dx * dx + dy * dy;
}

// Whether the segment from a to b meets the box (edges included).
bool SegmentMeetsBox(Point a, Point b, Point low, Point high) {
    double enter = 0.0;
    double leave = 1.0;
    const double start[2] = {a.x, a.y};
    const double delta[2] = {b.x - a.x, b.y - a.y};
    const double lo[2] = {low.x, low.y};
    const double hi[2] = {high.x, high.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0.0) {
            if (start[axis] < lo[axis] || start[axis] > hi[axis]) return false;
            continue;
        }
        double t0 = (lo[axis] - start[axis]) / delta[axis];
        double t1 = (hi[axis] - start[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

// The squared distance between a segment and a box; 0 when they meet. Apart,
// the nearest points involve an end of the segment or a corner of the box.
double SquaredDistanceSegmentToBox(Point a, Point b, Point low, Point high) {
    if (SegmentMeetsBox(a, b, low, high)) return 0.0;
    double best = std::min(SquaredDistanceToBox(a, low, high), SquaredDistanceToBox(b, low, high));
    const Point corners[4] = {low, {low.x, high.y}, {high.x, low.y}, high};
    for (const Point& corner : corners) best = std::min(best, SquaredDistanceToSegment(corner, a, b));
    return best;
}

Point Low(Point centre, Point half) { return {centre.x - half.x, centre.y - half.y}; }
Point High(Point centre, Point half) { return {centre.x + half.x, centre.y + half.y}; }

}  // namespace

bool ShapeContainsPoint(const Shape& shape, Vec2 position, Vec2 point) {
    return SweepOverlaps(CircleShape{0.0f, {}}, point, point, shape, position);
}

bool ShapesOverlap(const Shape& a, Vec2 positionA, const Shape& b, Vec2 positionB) {
    return SweepOverlaps(a, positionA, positionA, b, positionB);
}

bool SweepOverlaps(const Shape& moving, Vec2 from, Vec2 to, const Shape& other, Vec2 otherPosition) {
    const Point start = Centre(moving, from);
    const Point end = Centre(moving, to);
    const Point centre = Centre(other, otherPosition);

    if (const auto* movingBox = std::get_if<BoxShape>(&moving)) {
        const Point half = HalfSize(*movingBox);
        if (const auto* otherBox = std::get_if<BoxShape>(&other)) {
            // The box's centre path against the other box grown by this one.
            const Point otherHalf = HalfSize(*otherBox);
            const Point grown{half.x + otherHalf.x, half.y + otherHalf.y};
            return SegmentMeetsBox(start, end, Low(centre, grown), High(centre, grown));
        }
        // A box swept past a circle: the path against a box of the moving
        // size around the circle's centre, within the radius.
        const double radius = Radius(std::get<CircleShape>(other));
        return SquaredDistanceSegmentToBox(start, end, Low(centre, half), High(centre, half)) <= radius * radius;
    }

    const double radius = Radius(std::get<CircleShape>(moving));
    if (const auto* otherBox = std::get_if<BoxShape>(&other)) {
        const Point otherHalf = HalfSize(*otherBox);
        return SquaredDistanceSegmentToBox(start, end, Low(centre, otherHalf), High(centre, otherHalf)) <=
               radius * radius;
    }
    const double reach = radius + Radius(std::get<CircleShape>(other));
    return SquaredDistanceToSegment(centre, start, end) <= reach * reach;
}

}  // namespace engine::physics
