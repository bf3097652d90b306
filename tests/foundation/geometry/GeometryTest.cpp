/*
 * Checks the geometry helpers against small cases that can be worked out by hand: segment
 * crossings, vector conversions, rotations about a centre, and the marker list of a scroll area.
 * Results that pass through sine, cosine or division are compared within a tolerance, while plain
 * arithmetic is compared exactly. Many cases sit on a boundary, such as touching end points,
 * parallel directions or an index just past the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/geometry/LineSegment.h"
#include "tests/foundation/geometry/RectExtensions.h"
#include "foundation/geometry/ScrollRectMarkerList.h"
#include "tests/foundation/geometry/TransformExtension.h"
#include "tests/foundation/geometry/VectorExtensions.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(LineSegment, CrossesOnlyStrictly) {
    struct Case {
        Vec2 p1, p2, p3, p4;
        bool crossing;
        Vec2 point;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, false, {0, 0}},  // touching end points
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {0, 0}},  // collinear
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false, {0, 0}},  // parallel
        {{0, 0}, {1, 1}, {3, 0}, {0, 3}, false, {0, 0}},  // the lines cross beyond the first segment
        {{-1, 0}, {3, 0}, {1, -2}, {1, 4}, true, {1, 0}},
    };
    for (const Case& c : cases) {
        // Starts at a value that no case expects, so the check below also proves that the point is
        // reset to (0, 0) when there is no crossing.
        Vec2 point{9, 9};
        EXPECT_EQ(LineSegment::AreCrossing(c.p1, c.p2, c.p3, c.p4, point), c.crossing);
        ExpectNear(point, c.point);
    }
    // The line through both points is 2x - 2y + 0 = 0, which (0, 0) and (2, 2) both satisfy.
    const Line line = LineSegment::LineEquation({0, 0}, {2, 2});
    EXPECT_EQ(line.a, 2.0f);
    EXPECT_EQ(line.b, -2.0f);
    EXPECT_EQ(line.c, 0.0f);
    // The second line also has slope 1, so the two are parallel and share no single point.
    EXPECT_FALSE(LineSegment::CrossingPoint(line, LineSegment::LineEquation({0, 1}, {1, 2})).has_value());
}

TEST(VectorExtensions, ConversionsAndTurns) {
    // Truncation goes toward zero, so -1.9 becomes -1, where rounding down would give -2.
    EXPECT_EQ(VectorExtensions::ToInt2({1.9f, -1.9f}), Int2(1, -1));
    EXPECT_EQ(VectorExtensions::ToInt2({NAN, 1e20f}), Int2(0, 2147483647));
    EXPECT_EQ(VectorExtensions::To2D(Vec3(1, 2, 3)), Vec2(1, 3));
    EXPECT_EQ(VectorExtensions::To3D(Vec2(1, 2)), Vec3(1, 0, 2));
    EXPECT_EQ(VectorExtensions::Determinant({1, 0}, {0, 1}), 1.0f);
    EXPECT_TRUE(VectorExtensions::IsLeft({1, 0}, {0, 1}));
    EXPECT_FALSE(VectorExtensions::IsLeft({1, 0}, {0, -1}));
    // Parallel directions have determinant 1 * 0 - 0 * 2 = 0, and only a value above 0 counts as
    // left.
    EXPECT_FALSE(VectorExtensions::IsLeft({1, 0}, {2, 0}));

    std::unordered_set<Int2> cells = {{1, 2}, {2, 1}, {1, 2}};
    EXPECT_EQ(cells.size(), 2u);
    EXPECT_EQ(Int2(3, 7).ToString(), "(3, 7)");
}

TEST(RectExtensions, RotateAboutACentre) {
    // The offset from the centre is (1, 0); a quarter turn makes it (0, 1), and adding the centre
    // gives (1, 2).
    ExpectNear(RectExtensions::Rotate({2, 1}, {1, 1}, std::numbers::pi_v<float> / 2), {1, 2});
    // Has just the three members the rotation templates may ask of a rectangle type.
    struct Box {
        Vec2 Min() const { return {0, 0}; }
        Vec2 Max() const { return {2, 4}; }
        Vec2 Center() const { return {1, 2}; }
    };
    // Half a turn about (1, 2) takes the offset (-1, -2) to (1, 2), so the minimum corner lands on
    // (2, 4). The result is the turned corner, not the minimum of the turned rectangle.
    ExpectNear(RectExtensions::GetMinWithRotate(Box{}, std::numbers::pi_v<float>), {2, 4});
    ExpectNear(RectExtensions::GetMaxWithRotate(Box{}, std::numbers::pi_v<float>), {0, 0});

    engine::Object transform;
    // This angle is in degrees, unlike the radians above; a quarter turn sends up (0, 1) to (-1,
    // 0) and right (1, 0) to (0, 1).
    transform.SetLocalRotation(90.0f);
    const Vec3 up = TransformExtension::LocalUp(transform);
    EXPECT_NEAR(up.x, -1.0f, 1e-6f);
    EXPECT_NEAR(up.y, 0.0f, 1e-6f);
    const Vec3 right = TransformExtension::LocalRight(transform);
    EXPECT_NEAR(right.y, 1.0f, 1e-6f);
    EXPECT_EQ(TransformExtension::LocalForward(transform), Vec3(0, 0, 1));
}

TEST(ScrollRectMarkerList, DefaultColoursIndexesAndScrollPositions) {
    ScrollRectMarkerList markers;
    EXPECT_EQ(markers.AddMarker({10, 20}), 0);
    const engine::Color red{1, 0, 0, 1};
    EXPECT_EQ(markers.AddMarker({0, 5}, red, red), 1);

    const ScrollRectMarker& first = markers.GetMarkers()[0];
    EXPECT_EQ(first.outlineColor, (engine::Color{1, 1, 1, 1}));
    // Without given colours the outline is opaque white and the fill is white with zero alpha.
    EXPECT_EQ(first.solidColor, (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(markers.GetMarkers()[1].outlineColor, red);
    EXPECT_EQ(markers.GetIndexOfMarker(markers.GetMarkers()[1]), 1);
    EXPECT_EQ(markers.GetIndexOfMarker(ScrollRectMarker{}), -1);

    // The offset (10, 20) is added on x but subtracted on y: 100 + 10 = 110 and 200 - 20 = 180.
    EXPECT_EQ(markers.ContentPositionForMarker(0, {100, 200}), Vec2(110, 180));
    EXPECT_FALSE(markers.ContentPositionForMarker(2, {100, 200}).has_value());

    // With two markers, 2 is one past the end; it and -1 are ignored and leave the list as it was.
    markers.RemoveMarker(2);
    markers.RemoveMarker(-1);
    EXPECT_EQ(markers.GetMarkers().size(), 2u);
    markers.RemoveMarker(0);
    // Removing index 0 moves the later marker down, so an index obtained earlier no longer fits.
    EXPECT_EQ(markers.GetMarkers()[0].offset, Vec2(0, 5));
    markers.ClearMarkers();
    EXPECT_TRUE(markers.GetMarkers().empty());
}

}  // namespace
}  // namespace game
