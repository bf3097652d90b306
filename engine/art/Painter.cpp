/*
 * Paints pictures from shapes described by distance: a Shape pairs a bounding box with a function
 * that is negative inside the outline and positive outside. Simple shapes are combined into richer
 * ones by wrapping their functions. Painter::Fill samples that function at the pixels around the
 * box, turns the distance into coverage, asks the paint for a colour and has Blend lay it over
 * what is there. Order therefore matters: later fills cover earlier ones, and a transform affects
 * just the fills after it. The buffer keeps colour multiplied by alpha until Result divides it
 * out.
 */
#include "engine/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::art {
namespace {

// Projects p onto the line and clamps the position to the segment, so past an end the distance is
// to that end. For a (0,0), b (10,0) and p (13,4), h is 1.3 clamped to 1, and the result is the
// length of (3,4), 5. A segment of no length counts as the point a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len = Vec2::Dot(ba, ba);
    const float h = len > 0 ? std::clamp(Vec2::Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Length();
}

render::RectF Expand(const render::RectF& r, float d) { return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d}; }

render::RectF BoundsOf(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    Vec2 lo = points.front();
    Vec2 hi = lo;
    for (const Vec2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return render::RectF::FromMinMax(lo, hi);
}

render::RectF UnionBounds(const render::RectF& a, const render::RectF& b) {
    return render::RectF::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                     {std::max(a.Right(), b.Right()), std::max(a.Bottom(), b.Bottom())});
}

}  // namespace

namespace shapes {

Shape Circle(Vec2 centre, float radius) {
    return {{centre.x - radius, centre.y - radius, radius * 2, radius * 2},
            [=](Vec2 p) { return Vec2::Distance(p, centre) - radius; }};
}

// The distance is an estimate that is zero on the rim, where k0 is 1. With rx 4, ry 2 and a point
// 8 to the right of the centre, k0 is 2 and k1 is 0.5, giving 4.
Shape Ellipse(Vec2 centre, float rx, float ry) {
    rx = std::max(rx, 0.01f);
    ry = std::max(ry, 0.01f);
    return {{centre.x - rx, centre.y - ry, rx * 2, ry * 2}, [=](Vec2 p) {
                const Vec2 d = p - centre;
                const float k0 = Vec2{d.x / rx, d.y / ry}.Length();
                const float k1 = Vec2{d.x / (rx * rx), d.y / (ry * ry)}.Length();
                // At the centre both lengths vanish and the quotient would be 0/0; the depth there
                // is the shorter radius.
                if (k1 <= 1e-6f) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            }};
}

Shape RoundRect(const render::RectF& rect, float radius) {
    // A radius over half the shorter side would turn the inner box inside out: a 100 by 40
    // rectangle asked for 30 gets 20 and fully round ends.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    const Vec2 c = rect.Center();
    const Vec2 half{rect.w * 0.5f - radius, rect.h * 0.5f - radius};
    return {rect, [=](Vec2 p) {
                const Vec2 q{std::abs(p.x - c.x) - half.x, std::abs(p.y - c.y) - half.y};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                // One of the first two terms is zero: the length counts outside the inner box, the
                // minimum counts within it.
                return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
            }};
}

Shape Capsule(Vec2 a, Vec2 b, float radius) {
    return {Expand(BoundsOf({a, b}), radius), [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; }};
}

Shape Polygon(std::vector<Vec2> points) {
    const render::RectF bounds = BoundsOf(points);
    return {bounds, [pts = std::move(points)](Vec2 p) {
                // Fewer than three points enclose nothing, and a distance this large gives no
                // coverage.
                if (pts.size() < 3) return 1e6f;
                float d = 1e9f;
                bool inside = false;
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Vec2 a = pts[i];
                    const Vec2 b = pts[j];
                    d = std::min(d, SegmentDistance(p, a, b));
                    // Counts the edges crossed by a ray to the right; an odd count means inside. A
                    // level edge fails the first test, so the division never meets a zero height.
                    if (((a.y > p.y) != (b.y > p.y)) && (p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)) {
                        inside = !inside;
                    }
                }
                return inside ? -d : d;
            }};
}

Shape Polyline(std::vector<Vec2> points, float radius) {
    const render::RectF bounds = Expand(BoundsOf(points), radius);
    return {bounds, [pts = std::move(points), radius](Vec2 p) {
                float d = 1e9f;
                // Writing i + 1 < size keeps an empty list from wrapping the unsigned size; a
                // single point has no segment and becomes a dot below.
                for (std::size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, SegmentDistance(p, pts[i], pts[i + 1]));
                if (pts.size() == 1) d = Vec2::Distance(p, pts[0]);
                return d - radius;
            }};
}

// The width straddles the radius: radius 10 and width 4 cover 8 to 12 from the centre.
Shape Ring(Vec2 centre, float radius, float width) {
    const float outer = radius + width * 0.5f;
    return {{centre.x - outer, centre.y - outer, outer * 2, outer * 2},
            [=](Vec2 p) { return std::abs(Vec2::Distance(p, centre) - radius) - width * 0.5f; }};
}

Shape Union(std::vector<Shape> parts) {
    // An empty union paints nothing, and front() below needs at least one part.
    if (parts.empty()) return {{}, [](Vec2) { return 1e6f; }};
    render::RectF bounds = parts.front().bounds;
    for (const Shape& s : parts) bounds = UnionBounds(bounds, s.bounds);
    return {bounds, [ps = std::move(parts)](Vec2 p) {
                float d = 1e9f;
                for (const Shape& s : ps) {
                    // Parts far from the point cannot be nearest; skip their cost.
                    const render::RectF& b = s.bounds;
                    const float dx = std::max({b.x - p.x, 0.0f, p.x - b.Right()});
                    const float dy = std::max({b.y - p.y, 0.0f, p.y - b.Bottom()});
                    if (dx > d || dy > d) continue;
                    d = std::min(d, s.distance(p));
                }
                return d;
            }};
}

// Lowering the distance moves the edge outwards: with amount 5, a point 3 outside becomes 2
// inside. A negative amount shrinks the shape, and the old bounds still hold it.
Shape Grow(Shape shape, float amount) {
    const render::RectF bounds = Expand(shape.bounds, std::max(amount, 0.0f));
    return {bounds, [s = std::move(shape.distance), amount](Vec2 p) { return s(p) - amount; }};
}

// Negating the cut swaps its inside and outside, so the maximum is negative just where a point is
// in the first shape and out of the second. The result can't outgrow the first shape's bounds.
Shape Subtract(Shape from, Shape cut) {
    return {from.bounds, [a = std::move(from.distance), b = std::move(cut.distance)](Vec2 p) {
                return std::max(a(p), -b(p));
            }};
}

Shape Intersect(Shape a, Shape b) {
    const render::RectF bounds = render::RectF::Intersect(a.bounds, b.bounds);
    return {bounds, [x = std::move(a.distance), y = std::move(b.distance)](Vec2 p) { return std::max(x(p), y(p)); }};
}

// Outer and inner corners alternate: 5 points make 10 corners, 36 degrees apart. As y grows
// downwards, the 90 degrees taken off point the first tip up at rotation 0.
Shape Star(Vec2 centre, float outer, float inner, int points, float rotationDegrees) {
    std::vector<Vec2> pts;
    const float start = (rotationDegrees - 90.0f) * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a = start + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        pts.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return Polygon(std::move(pts));
}

// Two circles sit on a triangle pointing down. For size 10, r is 3: the circles lie 2.85 to each
// side and the tip 6 below c.
Shape Heart(Vec2 c, float size) {
    const float r = size * 0.3f;
    return Union({Circle({c.x - r * 0.95f, c.y - r * 0.4f}, r), Circle({c.x + r * 0.95f, c.y - r * 0.4f}, r),
                  Polygon({{c.x - r * 1.9f, c.y - r * 0.15f}, {c.x + r * 1.9f, c.y - r * 0.15f}, {c.x, c.y + r * 2.0f}})});
}

}  // namespace shapes

// The heights are in the shape's own coordinates, since Fill passes points before the transform.
// From 10 to 30, a point at 15 is a quarter of the way; equal heights give the top colour.
PaintFn VerticalGradient(float y0, Color top, float y1, Color bottom) {
    return [=](Vec2 p) {
        const float t = y1 != y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
        return Color::Lerp(top, bottom, t);
    };
}

PaintFn RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) {
        const float t = radius > 0 ? std::clamp(Vec2::Distance(p, centre) / radius, 0.0f, 1.0f) : 1.0f;
        return Color::Lerp(inner, outer, t);
    };
}

Painter::Painter(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), rgba_(static_cast<std::size_t>(width_) * height_ * 4, 0.0f) {}

// Lays the colour over the pixel in premultiplied form: opaque white at half coverage on an empty
// pixel stores 0.5 in all four channels. There is no range check, so x and y must lie in the
// picture, as Fill's clipping ensures.
void Painter::Blend(int x, int y, Color c, float coverage) {
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    float* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const float keep = 1.0f - a;
    p[0] = c.r * a + p[0] * keep;
    p[1] = c.g * a + p[1] * keep;
    p[2] = c.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void Painter::SetTransform(float scale, Vec2 offset) {
    // Fill divides by the scale, so zero or less falls back to 1.
    scale_ = scale > 0.0f ? scale : 1.0f;
    offset_ = offset;
}

void Painter::Fill(const Shape& shape, const PaintFn& paint) {
    const render::RectF b{shape.bounds.x * scale_ + offset_.x, shape.bounds.y * scale_ + offset_.y,
                          shape.bounds.w * scale_, shape.bounds.h * scale_};
    // The two extra pixels leave room for the soft edge, which reaches past the bounds; the limits
    // also clip to the picture.
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x)) - 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y)) - 2);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(b.Right())) + 2);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(b.Bottom())) + 2);
    const float inverse = 1.0f / scale_;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Takes the pixel's centre back through the transform into the shape's coordinates.
            const Vec2 p{(static_cast<float>(x) + 0.5f - offset_.x) * inverse,
                         (static_cast<float>(y) + 0.5f - offset_.y) * inverse};
            // Scaling turns the distance into pixels, so the soft edge stays one pixel wide at any
            // scale: coverage is 0.5 on the outline, 1 half a pixel inside and 0 half a pixel
            // outside.
            const float coverage = std::clamp(0.5f - shape.distance(p) * scale_, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Blend(x, y, paint(p), coverage);
        }
    }
}

void Painter::Fill(const Shape& shape, Color color) {
    Fill(shape, [color](Vec2) { return color; });
}

void Painter::FillOutlined(const Shape& shape, Color fill, Color outline, float width) {
    FillOutlined(shape, [fill](Vec2) { return fill; }, outline, width);
}

// The outline is the grown shape painted first, with the fill over its middle, so it extends
// outwards by width and shows through a translucent fill.
void Painter::FillOutlined(const Shape& shape, const PaintFn& fill, Color outline, float width) {
    Fill(shapes::Grow(shape, width), outline);
    Fill(shape, fill);
}

void Painter::Glow(Vec2 centre, float radius, Color color) {
    const Shape disc = shapes::Circle(centre, radius);
    Fill(disc, [=](Vec2 p) {
        const float t = std::clamp(Vec2::Distance(p, centre) / radius, 0.0f, 1.0f);
        // Squaring softens the rim: halfway out, a quarter of the alpha is left.
        const float falloff = (1.0f - t) * (1.0f - t);
        return WithAlpha(color, color.a * falloff);
    });
}

void Painter::Fade(float alpha) {
    // Colour is premultiplied, so all four channels scale together and Result gives back the same
    // colour with less alpha.
    for (float& v : rgba_) v *= alpha;
}

render::PixelBuffer Painter::Result() const {
    render::PixelBuffer out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            const float a = p[3];
            // An empty pixel has no colour to recover, and dividing by its alpha would be a
            // division by zero.
            if (a <= 0.0f) continue;
            out.Set(x, y, Color{p[0] / a, p[1] / a, p[2] / a, a});
        }
    }
    return out;
}

// Hue is in degrees and wraps, so -30 becomes 330. At hue 30 with full saturation and value, c is
// 1, x is 0.5 and m is 0, giving red 1, green 0.5, blue 0.
Color Hsv(float hue, float saturation, float value, float alpha) {
    hue = std::fmod(hue, 360.0f);
    if (hue < 0) hue += 360.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::abs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60) { r = c; g = x; }
    else if (hue < 120) { r = x; g = c; }
    else if (hue < 180) { g = c; b = x; }
    else if (hue < 240) { g = x; b = c; }
    else if (hue < 300) { r = x; b = c; }
    else { r = c; b = x; }
    return {r + m, g + m, b + m, alpha};
}

// Positive amounts mix towards white and negative ones towards black; the target carries the
// colour's own alpha so that the mix leaves it unchanged.
Color Shade(Color c, float amount) {
    if (amount >= 0) return Color::Lerp(c, Color{1, 1, 1, c.a}, amount);
    return Color::Lerp(c, Color{0, 0, 0, c.a}, -amount);
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace engine::art
