#include "shell/windows/layout/AdaptiveGridLayout.h"

#include <algorithm>

#include "shell/windows/layout/GridCellMath.h"

namespace game {

GridLayoutResult AdaptiveGridLayout::Compute(int childCount, engine::Vec2 parentSize) const {
    const int n = std::max(0, childCount);
    const int columnsSetting = std::max(1, fixedColumns);
    const int rowsSetting = std::max(1, fixedRows);

    GridLayoutResult result;
    switch (fitType) {
        case FitType::Uniform:
            result.rows = rowsSetting;
            result.columns = columnsSetting;
            break;
        case FitType::Width:
            result.columns = columnsSetting;
            result.rows = grid_math::CeilDiv(n, columnsSetting);
            break;
        case FitType::Height:
            result.rows = rowsSetting;
            result.columns = grid_math::CeilDiv(n, rowsSetting);
            break;
        default:
            result.rows = result.columns = grid_math::CeilSqrt(n);
            break;
    }
    result.rows = std::max(1, result.rows);
    result.columns = std::max(1, result.columns);

    engine::Vec2 cell = grid_math::CellSizeFor(parentSize, result.rows, result.columns, spacing, padding);
    if (squareAspectRatio) {
        const float side = fitType == FitType::Width    ? cell.x
                           : fitType == FitType::Height ? cell.y
                                                        : std::min(cell.x, cell.y);
        cell = {side, side};
    }
    result.cellSize = cell;
    result.cells.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        result.cells.push_back(grid_math::PlaceInGrid(i, result.columns, cell, spacing, padding));
    }
    result.size = grid_math::GridOwnSize(cell, result.rows, result.columns, spacing, padding);
    return result;
}

GridLayoutResult AdaptiveGridLayout::CalculateLayout(int childCount, engine::Vec2 parentSize) {
    fixedColumns = std::max(1, fixedColumns);
    GridLayoutResult result = Compute(childCount, parentSize);
    cellSize = result.cellSize;
    return result;
}

}  // namespace game
