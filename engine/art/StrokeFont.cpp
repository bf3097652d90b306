/*
 * Turns characters into shapes built from line strokes, so text can be painted without a font
 * file. Strokes gives the points of a character in a box 1 tall, Glyph scales them to pixels and
 * thickens them, and DrawCentered sets glyphs side by side and fills them through the Painter.
 * Width and DrawCentered must use the same advance and the same gap of 0.12 of the height, or text
 * drifts off centre.
 */
#include "engine/art/StrokeFont.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace engine::art::stroke_font {
namespace {

using Stroke = std::vector<Vec2>;

// The loop runs to i == steps inclusive, so the last point falls on the first and the open
// polyline drawn through them closes: 16 steps give 17 points.
std::vector<Vec2> Loop(Vec2 c, float rx, float ry, int steps = 16) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(steps);
        pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    return pts;
}

// Glyph strokes in a box 1 tall, Advance(c) wide.
std::vector<Stroke> Strokes(char c) {
    switch (c) {
        case '0': return {Loop({0.3f, 0.5f}, 0.28f, 0.48f)};
        case '1': return {{{0.1f, 0.22f}, {0.36f, 0.02f}, {0.36f, 0.98f}}};
        case '2': return {{{0.04f, 0.24f}, {0.12f, 0.07f}, {0.3f, 0.01f}, {0.5f, 0.07f}, {0.57f, 0.25f},
                           {0.5f, 0.45f}, {0.03f, 0.98f}, {0.6f, 0.98f}}};
        case '3': return {{{0.05f, 0.1f}, {0.28f, 0.01f}, {0.52f, 0.1f}, {0.54f, 0.3f}, {0.3f, 0.47f}},
                          {{0.3f, 0.47f}, {0.56f, 0.6f}, {0.57f, 0.84f}, {0.32f, 0.99f}, {0.03f, 0.9f}}};
        case '4': return {{{0.46f, 0.98f}, {0.46f, 0.02f}, {0.02f, 0.7f}, {0.62f, 0.7f}}};
        case '5': return {{{0.56f, 0.02f}, {0.1f, 0.02f}, {0.06f, 0.45f}, {0.32f, 0.39f}, {0.55f, 0.52f},
                           {0.57f, 0.8f}, {0.35f, 0.98f}, {0.04f, 0.91f}}};
        case '6': return {{{0.54f, 0.06f}, {0.32f, 0.01f}, {0.1f, 0.18f}, {0.03f, 0.55f}, {0.08f, 0.88f},
                           {0.3f, 0.99f}, {0.52f, 0.9f}, {0.58f, 0.68f}, {0.46f, 0.5f}, {0.26f, 0.47f},
                           {0.06f, 0.6f}}};
        case '7': return {{{0.02f, 0.02f}, {0.6f, 0.02f}, {0.22f, 0.98f}}};
        case '8': return {Loop({0.3f, 0.26f}, 0.22f, 0.23f), Loop({0.3f, 0.73f}, 0.27f, 0.25f)};
        // A 9 is the 6 turned half a turn about (0.3, 0.5): its first point (0.54, 0.06) becomes
        // (0.06, 0.94). Changing the 6 therefore changes the 9.
        case '9': {
            std::vector<Stroke> six = Strokes('6');
            for (Stroke& s : six) {
                for (Vec2& p : s) p = {0.6f - p.x, 1.0f - p.y};
            }
            return six;
        }
        case 'X': return {{{0.04f, 0.02f}, {0.62f, 0.98f}}, {{0.62f, 0.02f}, {0.04f, 0.98f}}};
        case 'x': return {{{0.06f, 0.38f}, {0.5f, 0.98f}}, {{0.5f, 0.38f}, {0.06f, 0.98f}}};
        case 'P': return {{{0.08f, 0.98f}, {0.08f, 0.02f}, {0.36f, 0.02f}, {0.55f, 0.13f}, {0.56f, 0.35f},
                           {0.38f, 0.5f}, {0.08f, 0.5f}}};
        case '+': return {{{0.05f, 0.5f}, {0.55f, 0.5f}}, {{0.3f, 0.25f}, {0.3f, 0.75f}}};
        // The dot is a stroke just 0.01 long; the round ends of the polyline make it a visible
        // spot.
        case '!': return {{{0.15f, 0.02f}, {0.15f, 0.66f}}, {{0.15f, 0.94f}, {0.15f, 0.95f}}};
        case '?': return {{{0.04f, 0.22f}, {0.14f, 0.05f}, {0.32f, 0.0f}, {0.52f, 0.08f}, {0.56f, 0.28f},
                           {0.44f, 0.44f}, {0.3f, 0.54f}, {0.3f, 0.68f}},
                          {{0.3f, 0.94f}, {0.3f, 0.95f}}};
        // No strokes, as for a space; the text still moves on by Advance.
        default: return {};
    }
}

}  // namespace

float Advance(char c) {
    switch (c) {
        case '1': return 0.5f;
        case '!': return 0.3f;
        case ' ': return 0.35f;
        case 'X': return 0.66f;
        default: return 0.62f;
    }
}

Shape Glyph(char c, Vec2 origin, float height, float thickness) {
    std::vector<Shape> parts;
    for (Stroke& s : Strokes(c)) {
        for (Vec2& p : s) p = {origin.x + p.x * height, origin.y + p.y * height};
        // Polyline takes a radius, hence half the thickness. Strokes near the edge of the box
        // reach past it by up to that much.
        parts.push_back(shapes::Polyline(std::move(s), thickness * 0.5f));
    }
    return shapes::Union(std::move(parts));
}

float Width(std::string_view text, float height) {
    float w = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        w += Advance(text[i]) * height;
        // The gap goes between characters, not after the last: "10" at height 100 is 50 + 12 + 62
        // = 124 wide.
        if (i + 1 < text.size()) w += height * 0.12f;
    }
    return w;
}

void DrawCentered(Painter& painter, std::string_view text, Vec2 centre, float height, float thickness, Color fill,
                  Color rim, float rimWidth) {
    const float width = Width(text, height);
    float x = centre.x - width * 0.5f;
    std::vector<Shape> glyphs;
    for (char c : text) {
        glyphs.push_back(Glyph(c, {x, centre.y - height * 0.5f}, height, thickness));
        x += Advance(c) * height + height * 0.12f;
    }
    // One shape for the whole text lets the rim be painted before any fill, so the rim of one
    // glyph can't cover its neighbour.
    Shape all = shapes::Union(std::move(glyphs));
    if (rimWidth > 0.0f) painter.Fill(shapes::Grow(all, rimWidth), rim);
    painter.Fill(all, fill);
}

}  // namespace engine::art::stroke_font
