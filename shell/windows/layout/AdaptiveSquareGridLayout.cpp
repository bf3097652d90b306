/*
 * Computes the cells of a grid that fills its own rectangle. CalculateLayout raises the stored
 * column count, has Compute do the work without changing the layout, and keeps the cell size it
 * answers. Compute picks the counts and the square side, and replaces the grid places when the fit
 * is AutoLine.
 */
#include "shell/windows/layout/AdaptiveSquareGridLayout.h"

#include <algorithm>

#include "shell/windows/layout/GridCellMath.h"

namespace game {

GridLayoutResult AdaptiveSquareGridLayout::Compute(int childCount, engine::Vec2 ownSize) const {
    const int n = std::max(0, childCount);
    const bool line = fitType == SquareFitType::AutoLine;
    // The other fits are those of the plain grid, value for value.
    const FitType fit = line ? FitType::Uniform : static_cast<FitType>(fitType);
    // AutoLine has no counterpart in FitType, so it was swapped for Uniform before the cast and is
    // handled here.
    const GridCount count = line ? GridCount{n, 1} : grid_math::CountFor(fit, n, fixedRows, fixedColumns);
    const grid_math::SquareSide side = line ? grid_math::SquareSide::Smaller : grid_math::SideFor(fit);
    GridLayoutResult result = grid_math::LayOutGrid(n, count.y, count.x, ownSize, spacing, padding, squareAspectRatio, side);
    if (line) {
        // One row centred in the layout, both ways.
        const engine::Vec2 cell = result.cellSize;
        // LayOutGrid has already made n cells, so each index exists.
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
