/*
 * Checks three geometry queries with tables of cases: a point against a shape, two shapes against
 * each other, and a moving shape swept against one that stands still. A shape's own offset is
 * added to the position passed with it, so the cases are worked out from the shifted centre.
 * Touching counts as contact in all three queries, and most near misses lie just past that limit.
 */
#include "engine/physics/Overlap.h"

#include <gtest/gtest.h>

namespace engine::physics {
namespace {

TEST(Overlap, PointsOnEdgesAreInside) {
    // A 2x2 box whose centre sits one unit right of its position: x 0..2, y -1..1.
    const Shape box = BoxShape{{2.0f, 2.0f}, {1.0f, 0.0f}};
    const Shape circle = CircleShape{1.0f, {}};
    struct Case {
        const Shape* shape;
        Vec2 position;
        Vec2 point;
        bool inside;
    };
    // At position (3, 3) the offset box covers x 3..5 and y 2..4, so the point (5, 2) is exactly
    // its corner.
    const Case cases[] = {
        {&box, {0, 0}, {0.0f, 0.0f}, true},   {&box, {0, 0}, {2.0f, 1.0f}, true},
        {&box, {0, 0}, {-0.01f, 0.0f}, false}, {&box, {0, 0}, {2.0f, 1.01f}, false},
        {&box, {3, 3}, {5.0f, 2.0f}, true},   {&circle, {5, 5}, {6.0f, 5.0f}, true},
        {&circle, {5, 5}, {5.0f, 4.0f}, true}, {&circle, {5, 5}, {6.01f, 5.0f}, false},
        // Inside the circle's bounding box but outside the circle.
        {&circle, {5, 5}, {5.9f, 5.9f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(ShapeContainsPoint(*c.shape, c.position, c.point), c.inside);
    }
}

TEST(Overlap, ShapesThatTouchOverlapAndRoundedCornersAreRespected) {
    const Shape unitCircle = CircleShape{1.0f, {}};
    const Shape box = BoxShape{{2.0f, 2.0f}, {}};
    struct Case {
        const char* name;
        Shape a;
        Vec2 at;
        Shape b;
        Vec2 bAt;
        bool overlap;
    };
    // Against a corner the straight distance decides, not the bounding boxes. With the circle at
    // the origin and the box at (2, 2), the nearest corner is (1, 1), about 1.41 away and out of
    // reach of radius 1. At (1.7, 1.7) the corner is (0.7, 0.7), about 0.99 away. In the offset
    // case the box covers x 2..4 and the circle reaches back to 4.
    const Case cases[] = {
        {"circles touching", unitCircle, {0, 0}, unitCircle, {2, 0}, true},
        {"circles apart", unitCircle, {0, 0}, unitCircle, {2.01f, 0}, false},
        {"circle touching a box side", unitCircle, {0, 0}, box, {2, 0}, true},
        {"circle short of a box side", unitCircle, {0, 0}, box, {2.01f, 0}, false},
        {"circle by a box corner", unitCircle, {0, 0}, box, {2, 2}, false},
        {"circle reaching a box corner", unitCircle, {0, 0}, box, {1.7f, 1.7f}, true},
        {"boxes sharing an edge", box, {0, 0}, box, {2, 1}, true},
        {"boxes apart", box, {0, 0}, box, {2.01f, 0}, false},
        {"box by a circle, by offset", BoxShape{{2, 2}, {3, 0}}, {0, 0}, unitCircle, {5, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapesOverlap(c.a, c.at, c.b, c.bAt), c.overlap);
        // The answer must not depend on which shape is named first, which matters most for the
        // mixed circle and box pairs.
        EXPECT_EQ(ShapesOverlap(c.b, c.bAt, c.a, c.at), c.overlap);
    }
}

TEST(Overlap, SweepsFindWhatLiesBetweenTheirEnds) {
    const Shape small = CircleShape{0.1f, {}};
    const Shape dot = BoxShape{{0.2f, 0.2f}, {}};
    const Shape square = BoxShape{{1.0f, 1.0f}, {}};
    struct Case {
        const char* name;
        Shape moving;
        Vec2 from;
        Vec2 to;
        Shape other;
        Vec2 at;
        bool met;
    };
    // The limit is the sum of the half sizes. The small circle and box meet up to 0.2 from the
    // path, the square and the 0.5 circle up to 1.0, the square and the small box up to 0.6. The
    // diagonal case passes about 0.35 from the corner (-0.1, -0.1), too far for a radius of 0.1.
    // The last case has a path of no length and must still report the overlap where it stands.
    const Case cases[] = {
        {"circle across a small box", small, {-10, 0}, {10, 0}, dot, {0, 0}, true},
        {"circle grazing a small box", small, {-10, 0.2f}, {10, 0.2f}, dot, {0, 0}, true},
        {"circle passing a small box", small, {-10, 0.25f}, {10, 0.25f}, dot, {0, 0}, false},
        {"circle stopping short", small, {-10, 0}, {-0.25f, 0}, dot, {0, 0}, false},
        {"circle diagonally past a corner", small, {-1, 0.3f}, {0.3f, -1}, dot, {0, 0}, false},
        {"box across a circle", square, {-10, 0}, {10, 0}, CircleShape{0.5f, {}}, {0, 0.95f}, true},
        {"box passing a circle", square, {-10, 0}, {10, 0}, CircleShape{0.5f, {}}, {0, 1.05f}, false},
        {"box across a box", square, {0, -10}, {0, 10}, dot, {0.55f, 0}, true},
        {"box passing a box", square, {0, -10}, {0, 10}, dot, {0.65f, 0}, false},
        {"circle across a circle", small, {-10, -10}, {10, 10}, small, {0.1f, -0.1f}, true},
        {"standing still", small, {0, 0}, {0, 0}, dot, {0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SweepOverlaps(c.moving, c.from, c.to, c.other, c.at), c.met);
    }
}

}  // namespace
}  // namespace engine::physics
