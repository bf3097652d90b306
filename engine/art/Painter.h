#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Rect.h"

#include <functional>
#include <vector>

namespace engine::art {

// A region given by its signed distance: negative inside, positive outside,
// in pixels, with the bounds outside which it is surely empty.
struct Shape {
    render::RectF bounds;
    std::function<float(Vec2)> distance;
};

// The shapes pictures are drawn with. Coordinates are pixels of the
// picture, y downwards.
namespace shapes {
Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, float rx, float ry);
Shape RoundRect(const render::RectF& rect, float radius);
// A line from a to b with round ends, radius thick on each side.
Shape Capsule(Vec2 a, Vec2 b, float radius);
// A closed polygon (any winding, even-odd inside).
Shape Polygon(std::vector<Vec2> points);
// An open line through the points with round joins.
Shape Polyline(std::vector<Vec2> points, float radius);
Shape Ring(Vec2 centre, float radius, float width);
Shape Union(std::vector<Shape> parts);
// The shape widened (or, with a negative amount, narrowed) by an amount.
Shape Grow(Shape shape, float amount);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// A star of n points between an outer and an inner radius, one point up.
Shape Star(Vec2 centre, float outer, float inner, int points, float rotationDegrees = 0.0f);
Shape Heart(Vec2 centre, float size);
}  // namespace shapes

using PaintFn = std::function<Color(Vec2)>;

// Colour that runs from one colour at y0 to another at y1.
PaintFn VerticalGradient(float y0, Color top, float y1, Color bottom);
// Colour that runs from the centre's colour to the rim's at the radius.
PaintFn RadialGradient(Vec2 centre, float radius, Color inner, Color outer);

// A picture being painted: shapes are filled over one another with smooth
// (anti-aliased) edges.
class Painter {
public:
    Painter(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const Shape& shape, Color color);
    void Fill(const Shape& shape, const PaintFn& paint);
    // The shape in a colour with a rim of another colour around it.
    void FillOutlined(const Shape& shape, Color fill, Color outline, float width);
    void FillOutlined(const Shape& shape, const PaintFn& fill, Color outline, float width);
    // A soft round glow that fades out to its radius.
    void Glow(Vec2 centre, float radius, Color color);
    // Multiplies the alpha of every pixel.
    void Fade(float alpha);
    // Shapes given from now on are scaled by `scale` and then moved by
    // `offset` into the picture (identity: 1 and 0).
    void SetTransform(float scale, Vec2 offset);

    // The finished picture.
    render::PixelBuffer Result() const;

private:
    void Blend(int x, int y, Color c, float coverage);

    int width_;
    int height_;
    float scale_ = 1.0f;
    Vec2 offset_{};
    std::vector<float> rgba_;  // premultiplied
};

// Colours by hue (degrees), saturation and value (0..1).
Color Hsv(float hue, float saturation, float value, float alpha = 1.0f);
// The colour lightened (amount > 0) towards white or darkened (< 0) towards black.
Color Shade(Color c, float amount);
Color WithAlpha(Color c, float alpha);

}  // namespace engine::art
