#pragma once

#include "engine/core/Vec2.h"
#include "shell/windows/layout/FitType.h"
#include "shell/windows/layout/GridLayoutResult.h"
#include "shell/windows/layout/LayoutRect.h"

namespace game {

// An adaptive grid that fills its own rectangle and can also lay its
// children in one centred row (AutoLine).
class AdaptiveSquareGridLayout {
public:
    SquareFitType fitType = SquareFitType::Uniform;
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

    // The layout of childCount children in the layout's own rectangle,
    // without changing the layout.
    GridLayoutResult Compute(int childCount, engine::Vec2 ownSize) const;
    // One layout pass: stores the raised column count and the cell size, and
    // answers the layout.
    GridLayoutResult CalculateLayout(int childCount, engine::Vec2 ownSize);
};

}  // namespace game
