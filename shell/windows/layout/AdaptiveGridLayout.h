#pragma once

#include <algorithm>
#include <type_traits>

#include "engine/core/Vec2.h"
#include "shell/windows/layout/FitType.h"
#include "shell/windows/layout/GridLayoutResult.h"
#include "shell/windows/layout/LayoutRect.h"

namespace game {

namespace grid_math {
// One pass of an adaptive grid of childCount children in a rectangle of
// `size`: rows and columns by the fit, or one centred row for `line`.
GridLayoutResult LayOutAdaptive(FitType fit, bool line, int fixedRows, int fixedColumns, int childCount,
                                engine::Vec2 size, engine::Vec2 spacing, const LayoutPadding& padding,
                                bool squareCells);
}  // namespace grid_math

// A grid that sizes its cells to fill its rectangle with fixed or computed
// rows and columns, optionally square. The front end runs a pass whenever
// the children or the rectangle change and places the children at the cells
// it answers. Fit is FitType, or SquareFitType for a grid that can also lay
// its children in one centred row (AutoLine).
template <class Fit>
class AdaptiveGrid {
public:
    Fit fitType = Fit::Uniform;
    // Rows for Uniform and Height; a value below 1 counts as 1.
    int fixedRows = 1;
    // Columns for Uniform and Width; a value below 1 is stored back as 1 at each pass.
    int fixedColumns = 1;
    // The cell size of the last pass.
    engine::Vec2 cellSize;
    engine::Vec2 spacing;
    bool squareAspectRatio = false;
    LayoutPadding padding;

    engine::Vec2 CellSize() const { return cellSize; }
    // The stored columns (x) and rows (y), not the counts of the last pass.
    GridCount GridSize() const { return {fixedColumns, fixedRows}; }

    // The layout of childCount children in the rectangle, without changing
    // the layout.
    GridLayoutResult Compute(int childCount, engine::Vec2 size) const {
        bool line = false;
        if constexpr (std::is_same_v<Fit, SquareFitType>) line = fitType == SquareFitType::AutoLine;
        // The other fits of the square grid are those of the plain grid, value for value.
        const FitType fit = line ? FitType::Uniform : static_cast<FitType>(fitType);
        return grid_math::LayOutAdaptive(fit, line, fixedRows, fixedColumns, childCount, size, spacing, padding,
                                         squareAspectRatio);
    }
    // One layout pass: stores the raised column count and the cell size, and
    // answers the layout.
    GridLayoutResult CalculateLayout(int childCount, engine::Vec2 size) {
        fixedColumns = std::max(1, fixedColumns);
        GridLayoutResult result = Compute(childCount, size);
        cellSize = result.cellSize;
        return result;
    }
};

// The plain adaptive grid, laid out in its parent's rectangle.
using AdaptiveGridLayout = AdaptiveGrid<FitType>;
// The square grid, laid out in its own rectangle; it also lays one centred row.
using AdaptiveSquareGridLayout = AdaptiveGrid<SquareFitType>;

}  // namespace game
