/*
 * Works out an adaptive layout without keeping state: the fit becomes row and column counts and a
 * side for square cells, LayOutGrid sizes and places the cells, and for a line those places are
 * then replaced by one row.
 */
#include "shell/windows/layout/AdaptiveGridLayout.h"

#include <algorithm>

#include "shell/windows/layout/GridCellMath.h"

namespace game::grid_math {

GridLayoutResult LayOutAdaptive(FitType fit, bool line, int fixedRows, int fixedColumns, int childCount,
                                engine::Vec2 size, engine::Vec2 spacing, const LayoutPadding& padding,
                                bool squareCells) {
    const int n = std::max(0, childCount);
    const GridCount count = line ? GridCount{n, 1} : CountFor(fit, n, fixedRows, fixedColumns);
    const SquareSide side = line ? SquareSide::Smaller : SideFor(fit);
    GridLayoutResult result = LayOutGrid(n, count.y, count.x, size, spacing, padding, squareCells, side);
    if (line) {
        // One row centred in the layout, both ways.
        const engine::Vec2 cell = result.cellSize;
        // With a width of 400, square cells of 100, spacing 10, no padding and three children, x
        // becomes 35, 145 and 255.
        for (int i = 0; i < n; ++i) {
            const float offset = static_cast<float>(i) - static_cast<float>(n) * 0.5f;
            result.cells[static_cast<std::size_t>(i)] = {
                size.x * 0.5f + offset * (spacing.x + cell.x) + static_cast<float>(padding.left),
                size.y * 0.5f - cell.y * 0.5f, cell.x, cell.y};
        }
    }
    return result;
}

}  // namespace game::grid_math
