#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "shell/windows/layout/LayoutRect.h"

namespace game {

// The outcome of one pass of an adaptive grid: the rows and columns it used,
// the size of one cell, the rectangle of each child in child order, and the
// size the layout asks for itself (minimum, preferred and flexible alike).
struct GridLayoutResult {
    int rows = 1;
    int columns = 1;
    engine::Vec2 cellSize;
    std::vector<LayoutRect> cells;
    engine::Vec2 size;
};

}  // namespace game
