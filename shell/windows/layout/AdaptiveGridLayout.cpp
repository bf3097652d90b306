#include "shell/windows/layout/AdaptiveGridLayout.h"

#include <algorithm>

#include "shell/windows/layout/GridCellMath.h"

namespace game {

GridLayoutResult AdaptiveGridLayout::Compute(int childCount, engine::Vec2 parentSize) const {
    const int n = std::max(0, childCount);
    const GridCount count = grid_math::CountFor(fitType, n, fixedRows, fixedColumns);
    return grid_math::LayOutGrid(n, count.y, count.x, parentSize, spacing, padding, squareAspectRatio,
                                 grid_math::SideFor(fitType));
}

GridLayoutResult AdaptiveGridLayout::CalculateLayout(int childCount, engine::Vec2 parentSize) {
    fixedColumns = std::max(1, fixedColumns);
    GridLayoutResult result = Compute(childCount, parentSize);
    cellSize = result.cellSize;
    return result;
}

}  // namespace game
