/*
 * Checks the arithmetic of AdaptiveGridLayout and AdaptiveSquareGridLayout. A test sets the fit
 * type, fixed counts and spacing as plain fields, calls CalculateLayout with a child count and a
 * rectangle size, and compares the returned counts, cell size, total size and cell rectangles.
 * GridSize and CellSize are read from the layout itself, so they have meaning only after that
 * call. No engine or scene is needed, because the layouts are local objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "shell/windows/layout/AdaptiveGridLayout.h"

namespace game {
namespace {

TEST(AdaptiveGridLayout, RowsAndColumnsFollowTheFitType) {
    struct Case {
        FitType fit;
        int rows;
        int columns;
        int children;
        int expectedRows;
        int expectedColumns;
    };
    // Width keeps the columns and derives the rows: 7 children in 3 columns need 3 rows. Height
    // keeps the rows: 5 children in 2 rows need 3 columns. Uniform keeps both counts. The value 9
    // is none of the fit types named here and stands for the fallback, which ignores the fixed
    // counts and makes a near-square grid: the root of 5 is 2.24, rounded up to 3 by 3.
    const Case cases[] = {
        {FitType::Width, 1, 3, 7, 3, 3},
        {FitType::Height, 2, 1, 5, 2, 3},
        {FitType::Uniform, 2, 4, 5, 2, 4},
        {static_cast<FitType>(9), 1, 1, 5, 3, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.fit));
        AdaptiveGridLayout layout;
        layout.fitType = test.fit;
        layout.fixedRows = test.rows;
        layout.fixedColumns = test.columns;
        const GridLayoutResult result = layout.CalculateLayout(test.children, {300.0f, 300.0f});
        EXPECT_EQ(result.rows, test.expectedRows);
        EXPECT_EQ(result.columns, test.expectedColumns);
        EXPECT_EQ(result.cells.size(), static_cast<std::size_t>(test.children));
    }
}

TEST(AdaptiveGridLayout, ChildrenFillRowsFromTheTopLeft) {
    AdaptiveGridLayout layout;
    layout.fitType = FitType::Width;
    layout.fixedColumns = 3;
    const GridLayoutResult result = layout.CalculateLayout(7, {300.0f, 300.0f});
    // Child 4 is in row 1, column 1.
    EXPECT_FLOAT_EQ(result.cells[4].x, 100.0f);
    // Seven children in three columns make three rows, so a cell is 300 / 3 = 100 on both axes and
    // the second row starts at y 100.
    EXPECT_FLOAT_EQ(result.cells[4].y, 100.0f);
    EXPECT_EQ(layout.CellSize(), (engine::Vec2{100.0f, 100.0f}));
}

TEST(AdaptiveGridLayout, CellsShareTheWidthWithTheirGaps) {
    AdaptiveGridLayout layout;
    layout.fitType = FitType::Uniform;
    layout.fixedColumns = 3;
    layout.spacing = {10.0f, 0.0f};
    const GridLayoutResult result = layout.CalculateLayout(3, {300.0f, 100.0f});
    // Three columns have two gaps between them, and the cells give up that space equally: 100 - 20
    // / 3 = 93.3333, so cells and inner gaps together fill 300.
    EXPECT_NEAR(result.cellSize.x, 300.0f / 3 - 10.0f / 3 * 2, 1e-4);
    // The reported width counts one gap per column, the last one included: 3 * (93.3333 + 10) =
    // 310.
    EXPECT_NEAR(result.size.x, 310.0f, 1e-3);
    EXPECT_NEAR(result.cells[2].x, 2 * (93.3333f + 10.0f), 1e-3);
}

TEST(AdaptiveGridLayout, ColumnsBelowOneAreStoredBackAsOne) {
    // GridSize is read from the layout and not from the result, so the raised count has to remain
    // in the object after the call.
    for (int columns : {0, -4}) {
        AdaptiveGridLayout layout;
        layout.fitType = FitType::Width;
        layout.fixedColumns = columns;
        layout.CalculateLayout(2, {100.0f, 100.0f});
        EXPECT_EQ(layout.GridSize(), (GridCount{1, 1}));
    }
}

TEST(AdaptiveGridLayout, NoCountEverDividesByZero) {
    struct Case {
        FitType fit;
        int rows;
        int columns;
        int children;
    };
    // The rows reach zero in different places: a fixed count of zero or below, no children for a
    // fixed column count, and no children for the near-square fallback, where the root is 0.
    const Case cases[] = {
        {FitType::Height, 0, 1, 5}, {FitType::Uniform, 0, 0, 3}, {FitType::Width, 1, 3, 0},
        {static_cast<FitType>(9), 1, 1, 0}, {FitType::Height, -2, 1, 0},
    };
    for (const Case& test : cases) {
        AdaptiveGridLayout layout;
        layout.fitType = test.fit;
        layout.fixedRows = test.rows;
        layout.fixedColumns = test.columns;
        const GridLayoutResult result = layout.CalculateLayout(test.children, {200.0f, 100.0f});
        EXPECT_GE(result.rows, 1);
        EXPECT_GE(result.columns, 1);
        // Dividing a float by zero gives infinity or NaN instead of stopping the program, so a bad
        // divisor shows up here and not as a crash.
        EXPECT_TRUE(std::isfinite(result.cellSize.x) && std::isfinite(result.cellSize.y));
        EXPECT_TRUE(std::isfinite(result.size.x) && std::isfinite(result.size.y));
    }
    // AutoLine splits the width by the number of children, so an empty line has a zero divisor of
    // its own.
    AdaptiveSquareGridLayout line;
    line.fitType = SquareFitType::AutoLine;
    const GridLayoutResult empty = line.CalculateLayout(0, {400.0f, 100.0f});
    EXPECT_TRUE(std::isfinite(empty.cellSize.x));
    EXPECT_TRUE(empty.cells.empty());
}

TEST(AdaptiveSquareGridLayout, AutoLineCentresOneRowOfSquares) {
    AdaptiveSquareGridLayout layout;
    layout.fitType = SquareFitType::AutoLine;
    layout.squareAspectRatio = true;
    const GridLayoutResult result = layout.CalculateLayout(2, {400.0f, 100.0f});
    ASSERT_EQ(result.cells.size(), 2u);
    // The square side is the smaller of 400 / 2 and 100. Two squares take 200 of the 400, and half
    // of the spare 200 goes to the left, so the first one starts at x 100.
    EXPECT_EQ(result.cells[0], (LayoutRect{100.0f, 0.0f, 100.0f, 100.0f}));
    EXPECT_EQ(result.cells[1], (LayoutRect{200.0f, 0.0f, 100.0f, 100.0f}));
}

TEST(AdaptiveSquareGridLayout, AutoLineCentresCellsThatAreNotSquare) {
    AdaptiveSquareGridLayout layout;
    layout.fitType = SquareFitType::AutoLine;
    const GridLayoutResult result = layout.CalculateLayout(2, {400.0f, 100.0f});
    // Cells 200 wide and 100 high fill the rectangle from its top.
    EXPECT_EQ(result.cells[0], (LayoutRect{0.0f, 0.0f, 200.0f, 100.0f}));
    EXPECT_EQ(result.cells[1], (LayoutRect{200.0f, 0.0f, 200.0f, 100.0f}));
}

TEST(AdaptiveSquareGridLayout, SquareCellsTakeTheSideTheFitTypeNames) {
    struct Case {
        SquareFitType fit;
        float side;
    };
    // With one row and two columns in 400 by 100, the width allows a side of 400 / 2 = 200 and the
    // height 100 / 1 = 100. Uniform takes the smaller of the two, so the squares fit both ways.
    const Case cases[] = {{SquareFitType::Width, 200.0f}, {SquareFitType::Height, 100.0f},
                          {SquareFitType::Uniform, 100.0f}};
    for (const Case& test : cases) {
        AdaptiveSquareGridLayout layout;
        layout.fitType = test.fit;
        layout.fixedRows = 1;
        layout.fixedColumns = 2;
        layout.squareAspectRatio = true;
        const GridLayoutResult result = layout.CalculateLayout(2, {400.0f, 100.0f});
        EXPECT_EQ(result.cellSize, (engine::Vec2{test.side, test.side}));
    }
}

}  // namespace
}  // namespace game
