#pragma once

#include "engine/art/Painter.h"

#include <string_view>

namespace engine::art {

// A small font of strokes for numbers and a few letters (0-9, X, P, +, !,
// ?, x) that the art writes on its pictures without a font file.
namespace stroke_font {

// The width of a glyph as a fraction of its height.
float Advance(char c);
// The glyph as one shape: height pixels tall with its top-left at origin,
// strokes `thickness` pixels wide. Unknown characters give an empty shape.
Shape Glyph(char c, Vec2 origin, float height, float thickness);
// A text centred on a point, in white with a dark rim.
void DrawCentered(Painter& painter, std::string_view text, Vec2 centre, float height, float thickness, Color fill,
                  Color rim, float rimWidth);
// The width of a text at a height.
float Width(std::string_view text, float height);

}  // namespace stroke_font
}  // namespace engine::art
