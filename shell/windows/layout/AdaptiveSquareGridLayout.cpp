#include "shell/windows/layout/AdaptiveSquareGridLayout.h"

#include <algorithm>

#include "shell/windows/layout/GridCellMath.h"

namespace game {

GridLayoutResult AdaptiveSquareGridLayout::Compute(int childCount, engine::Vec2 ownSize) const {
    const int n = std::max(0, childCount);
    const int columnsSetting = std::max(1, fixedColumns);
    const int rowsSetting = std::max(1, fixedRows);

    int rows = 1;
    int columns = 1;
    switch (fitType) {
        case SquareFitType::Uniform:
            rows = rowsSetting;
            columns = columnsSetting;
            break;
        case SquareFitType::Width:
            columns = columnsSetting;
            rows = grid_math::CeilDiv(n, columnsSetting);
            break;
        case SquareFitType::Height:
            rows = rowsSetting;
            columns = grid_math::CeilDiv(n, rowsSetting);
            break;
        case SquareFitType::AutoLine:
            rows = 1;
            columns = n;
            break;
        default:
            rows = columns = grid_math::CeilSqrt(n);
            break;
    }
    const grid_math::SquareSide side = fitType == SquareFitType::Width    ? grid_math::SquareSide::Width
                                       : fitType == SquareFitType::Height ? grid_math::SquareSide::Height
                                                                          : grid_math::SquareSide::Smaller;
    GridLayoutResult result = grid_math::LayOutGrid(n, rows, columns, ownSize, spacing, padding, squareAspectRatio, side);
    if (fitType == SquareFitType::AutoLine) {
        // One row centred in the layout, both ways.
        const engine::Vec2 cell = result.cellSize;
        for (int i = 0; i < n; ++i) {
            const float offset = static_cast<float>(i) - static_cast<float>(n) * 0.5f;
            result.cells[static_cast<std::size_t>(i)] = {
                ownSize.x * 0.5f + offset * (spacing.x + cell.x) + static_cast<float>(padding.left),
                ownSize.y * 0.5f - cell.y * 0.5f, cell.x, cell.y};
        }
    }
    return result;
}

GridLayoutResult AdaptiveSquareGridLayout::CalculateLayout(int childCount, engine::Vec2 ownSize) {
    fixedColumns = std::max(1, fixedColumns);
    GridLayoutResult result = Compute(childCount, ownSize);
    cellSize = result.cellSize;
    return result;
}

}  // namespace game
