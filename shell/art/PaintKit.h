#pragma once

#include "engine/art/ArtPiece.h"
#include "engine/art/Painter.h"
#include "engine/art/StrokeFont.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

#include <functional>
#include <string>
#include <string_view>

// What the game's painted pictures are drawn with: the painter's names in
// one place, the ink every outline shares, and the small steps each art
// file took on its own (a piece of a size, an id in lower case). An art
// file says `using namespace game::paint_kit;` inside its own namespace.
namespace game::paint_kit {

using engine::Color;
using engine::Vec2;
using engine::art::ArtPiece;
using engine::art::Hsv;
using engine::art::Painter;
using engine::art::RadialGradient;
using engine::art::Shade;
using engine::art::Shape;
using engine::art::VerticalGradient;
using engine::art::WithAlpha;
using namespace engine::art::shapes;
namespace render = engine::render;
namespace stroke_font = engine::art::stroke_font;

// The dark violet of outlines, and plain white.
inline constexpr Color kInk{0.16f, 0.1f, 0.18f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

// A picture of the id and size, painted by the function.
engine::art::ArtPiece Piece(std::string id, int width, int height, std::function<void(Painter&)> paint);
// The text in lower case (ASCII), as sprite ids spell names.
std::string LowerId(std::string_view text);

}  // namespace game::paint_kit
