#include "shell/windows/layout/AdaptiveGridLayout.h"

#include <algorithm>

#include "shell/windows/layout/GridCellMath.h"

namespace game {

GridLayoutResult AdaptiveGridLayout::Compute(int childCount, engine::Vec2 parentSize) const {
    const int n = std::max(0, childCount);
    const int columnsSetting = std::max(1, fixedColumns);
    const int rowsSetting = std::max(1, fixedRows);

    int rows = 1;
    int columns = 1;
    switch (fitType) {
        case FitType::Uniform:
            rows = rowsSetting;
            columns = columnsSetting;
            break;
        case FitType::Width:
            columns = columnsSetting;
            rows = grid_math::CeilDiv(n, columnsSetting);
            break;
        case FitType::Height:
            rows = rowsSetting;
            columns = grid_math::CeilDiv(n, rowsSetting);
            break;
        default:
            rows = columns = grid_math::CeilSqrt(n);
            break;
    }
    const grid_math::SquareSide side = fitType == FitType::Width    ? grid_math::SquareSide::Width
                                       : fitType == FitType::Height ? grid_math::SquareSide::Height
                                                                    : grid_math::SquareSide::Smaller;
    return grid_math::LayOutGrid(n, rows, columns, parentSize, spacing, padding, squareAspectRatio, side);
}

GridLayoutResult AdaptiveGridLayout::CalculateLayout(int childCount, engine::Vec2 parentSize) {
    fixedColumns = std::max(1, fixedColumns);
    GridLayoutResult result = Compute(childCount, parentSize);
    cellSize = result.cellSize;
    return result;
}

}  // namespace game
