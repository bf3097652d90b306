/*
 * Turns a fit, fixed counts and an available size into cell sizes and child rectangles. CountFor
 * and SideFor make the choices; LayOutGrid then sizes one cell, makes it square if asked, places
 * the children row by row and reports the size of the whole grid. Nothing here keeps state.
 */
#include "shell/windows/layout/GridCellMath.h"

#include <algorithm>
#include <cmath>

namespace game::grid_math {

int CeilDiv(int n, int divisor) {
    divisor = std::max(1, divisor);
    n = std::max(0, n);
    // Adding divisor - 1 first makes the integer division round up: 7 children in 3 columns give 9
    // / 3 = 3 rows, and 6 give 8 / 3 = 2.
    return (n + divisor - 1) / divisor;
}

int CeilSqrt(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
}

GridCount CountFor(FitType fit, int n, int fixedRows, int fixedColumns) {
    n = std::max(0, n);
    const int columns = std::max(1, fixedColumns);
    const int rows = std::max(1, fixedRows);
    switch (fit) {
        case FitType::Uniform: return {columns, rows};
        case FitType::Width: return {columns, CeilDiv(n, columns)};
        case FitType::Height: return {CeilDiv(n, rows), rows};
    }
    // Reached for a value outside the three fits: 10 children give 4 by 4, and none give 0 by 0,
    // which LayOutGrid raises to 1 by 1.
    const int side = CeilSqrt(n);
    return {side, side};
}

SquareSide SideFor(FitType fit) {
    if (fit == FitType::Width) return SquareSide::Width;
    if (fit == FitType::Height) return SquareSide::Height;
    return SquareSide::Smaller;
}

engine::Vec2 CellSizeFor(engine::Vec2 available, int rows, int columns, engine::Vec2 spacing,
                         const LayoutPadding& padding) {
    const float c = static_cast<float>(std::max(1, columns));
    const float r = static_cast<float>(std::max(1, rows));
    // There is one gap fewer than columns: a width of 340 with 3 columns, spacing 10 and padding
    // 10 on both sides gives (340 - 20 - 20) / 3 = 100. The result is negative when gaps and
    // padding exceed the space.
    const float width = available.x / c - spacing.x / c * (c - 1.0f) - static_cast<float>(padding.left) / c -
                        static_cast<float>(padding.right) / c;
    const float height = available.y / r - spacing.y / r * (r - 1.0f) - static_cast<float>(padding.top) / r -
                         static_cast<float>(padding.bottom) / r;
    return {width, height};
}

LayoutRect PlaceInGrid(int index, int columns, engine::Vec2 cell, engine::Vec2 spacing, const LayoutPadding& padding) {
    columns = std::max(1, columns);
    // Child 5 in 3 columns lands in column 2 of row 1, both counted from 0.
    const float column = static_cast<float>(index % columns);
    const float row = static_cast<float>(index / columns);
    return {cell.x * column + spacing.x * column + static_cast<float>(padding.left),
            cell.y * row + spacing.y * row + static_cast<float>(padding.top), cell.x, cell.y};
}

engine::Vec2 GridOwnSize(engine::Vec2 cell, int rows, int columns, engine::Vec2 spacing,
                         const LayoutPadding& padding) {
    const float c = static_cast<float>(columns);
    const float r = static_cast<float>(rows);
    return {cell.x * c + spacing.x * c + static_cast<float>(padding.left + padding.right),
            cell.y * r + spacing.y * r + static_cast<float>(padding.top + padding.bottom)};
}

GridLayoutResult LayOutGrid(int childCount, int rows, int columns, engine::Vec2 available, engine::Vec2 spacing,
                            const LayoutPadding& padding, bool squareCells, SquareSide side) {
    const int n = std::max(0, childCount);
    GridLayoutResult result;
    result.rows = std::max(1, rows);
    result.columns = std::max(1, columns);
    engine::Vec2 cell = CellSizeFor(available, result.rows, result.columns, spacing, padding);
    if (squareCells) {
        const float length = side == SquareSide::Width    ? cell.x
                             : side == SquareSide::Height ? cell.y
                                                          : std::min(cell.x, cell.y);
        cell = {length, length};
    }
    result.cellSize = cell;
    result.cells.reserve(static_cast<std::size_t>(n));
    // Children beyond rows x columns still get a place: in a 2 by 2 grid child 4 goes to row 2,
    // below the rows that result.size counts.
    for (int i = 0; i < n; ++i) result.cells.push_back(PlaceInGrid(i, result.columns, cell, spacing, padding));
    result.size = GridOwnSize(cell, result.rows, result.columns, spacing, padding);
    return result;
}

}  // namespace game::grid_math
