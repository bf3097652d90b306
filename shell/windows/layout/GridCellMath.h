#pragma once

#include "engine/core/Vec2.h"
#include "shell/windows/layout/FitType.h"
#include "shell/windows/layout/GridLayoutResult.h"
#include "shell/windows/layout/LayoutRect.h"

// The arithmetic the adaptive grids share. Counts of rows and columns are at
// least 1 here, so nothing divides by zero.
namespace game::grid_math {

// n / divisor rounded up, for n >= 0 and divisor >= 1.
int CeilDiv(int n, int divisor);
// ceiling(square root of n), for n >= 0.
int CeilSqrt(int n);
// The size of one cell when rows x columns cells, their gaps and the padding
// share the available size.
engine::Vec2 CellSizeFor(engine::Vec2 available, int rows, int columns, engine::Vec2 spacing,
                         const LayoutPadding& padding);
// Where child `index` goes in a grid with this many columns.
LayoutRect PlaceInGrid(int index, int columns, engine::Vec2 cell, engine::Vec2 spacing, const LayoutPadding& padding);
// The size a grid asks for: every cell with one gap per column and per row,
// plus the padding.
engine::Vec2 GridOwnSize(engine::Vec2 cell, int rows, int columns, engine::Vec2 spacing,
                         const LayoutPadding& padding);

// Which side of a cell a square cell takes its size from.
enum class SquareSide { Smaller, Width, Height };

// The columns (x) and rows (y) of a grid of n children: both fixed
// (Uniform), fixed columns (Width), fixed rows (Height), or ceil(sqrt(n))
// each for any other value. Fixed counts below 1 count as 1.
GridCount CountFor(FitType fit, int n, int fixedRows, int fixedColumns);
// The side square cells take their size from: the fixed one for Width and
// Height, the smaller one otherwise.
SquareSide SideFor(FitType fit);

// Lays childCount children out row by row in rows x columns cells (both
// raised to at least 1) that share the available size; square cells take
// the side that `side` names.
GridLayoutResult LayOutGrid(int childCount, int rows, int columns, engine::Vec2 available, engine::Vec2 spacing,
                            const LayoutPadding& padding, bool squareCells, SquareSide side);

}  // namespace game::grid_math
