#include "shell/windows/layout/AdaptiveSquareGridLayout.h"

#include <algorithm>

#include "shell/windows/layout/GridCellMath.h"

namespace game {

GridLayoutResult AdaptiveSquareGridLayout::Compute(int childCount, engine::Vec2 ownSize) const {
    const int n = std::max(0, childCount);
    const int columnsSetting = std::max(1, fixedColumns);
    const int rowsSetting = std::max(1, fixedRows);

    GridLayoutResult result;
    switch (fitType) {
        case SquareFitType::Uniform:
            result.rows = rowsSetting;
            result.columns = columnsSetting;
            break;
        case SquareFitType::Width:
            result.columns = columnsSetting;
            result.rows = grid_math::CeilDiv(n, columnsSetting);
            break;
        case SquareFitType::Height:
            result.rows = rowsSetting;
            result.columns = grid_math::CeilDiv(n, rowsSetting);
            break;
        case SquareFitType::AutoLine:
            result.rows = 1;
            result.columns = n;
            break;
        default:
            result.rows = result.columns = grid_math::CeilSqrt(n);
            break;
    }
    result.rows = std::max(1, result.rows);
    result.columns = std::max(1, result.columns);

    engine::Vec2 cell = grid_math::CellSizeFor(ownSize, result.rows, result.columns, spacing, padding);
    if (squareAspectRatio) {
        const float side = fitType == SquareFitType::Width    ? cell.x
                           : fitType == SquareFitType::Height ? cell.y
                                                              : std::min(cell.x, cell.y);
        cell = {side, side};
    }
    result.cellSize = cell;
    result.cells.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (fitType == SquareFitType::AutoLine) {
            const float offset = static_cast<float>(i) - static_cast<float>(n) * 0.5f;
            result.cells.push_back({ownSize.x * 0.5f + offset * (spacing.x + cell.x) + static_cast<float>(padding.left),
                                    ownSize.y * 0.5f - cell.y * 0.5f, cell.x, cell.y});
        } else {
            result.cells.push_back(grid_math::PlaceInGrid(i, result.columns, cell, spacing, padding));
        }
    }
    result.size = grid_math::GridOwnSize(cell, result.rows, result.columns, spacing, padding);
    return result;
}

GridLayoutResult AdaptiveSquareGridLayout::CalculateLayout(int childCount, engine::Vec2 ownSize) {
    fixedColumns = std::max(1, fixedColumns);
    GridLayoutResult result = Compute(childCount, ownSize);
    cellSize = result.cellSize;
    return result;
}

}  // namespace game
