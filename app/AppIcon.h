#pragma once

#include "engine/render/PixelBuffer.h"

#include <array>

namespace app {

// The sizes in pixels the desktop icon is written at; the first is the one
// it is painted at, the others are made from it.
inline constexpr std::array<int, 5> kAppIconSizes = {192, 128, 64, 48, 32};

// The game's desktop icon at one of kAppIconSizes (any size from 1 to the
// first works): a doll of the game on a rounded tile, painted as the game
// paints its dolls.
engine::render::PixelBuffer PaintAppIcon(int size);

}  // namespace app
