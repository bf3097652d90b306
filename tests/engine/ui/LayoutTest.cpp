/*
 * Builds small trees of rectangles on a canvas, has the fixture's canvas system lay them out and
 * compares the results with numbers worked out by hand. Where a test reads a Rect, it first calls
 * Refresh, because that is the step that turns anchors, padding and child settings into positions.
 * The cases go from plain anchoring to vertical, horizontal and grid groups. PreferredSize and
 * ColumnsAndRows are asked directly, without a refresh after the last setter. Text widths rest on
 * the fixture's fixed metrics, so no real font affects them.
 */
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

using Layout = testing::UiFixture;

TEST_F(Layout, AnchorsPivotScaleAndSizeChanges) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = canvas.AddChild<RectTransform>("panel");
    panel.Place({0.5f, 0.5f}, {0, 100}, {600, 400});  // centred, 100 px down
    RectTransform& corner = panel.AddChild<RectTransform>("corner");
    corner.Place({1, 1}, {-10, -10}, {50, 50}, {1, 1});  // bottom-right, inset
    RectTransform& fill = panel.AddChild<RectTransform>("fill");
    fill.Stretch(20, 30, 40, 50);
    std::vector<Vec2> sizes;
    // Subscribed before the first Refresh, so the size found by the initial layout is recorded as
    // well.
    auto connection = fill.SizeChanged().Subscribe([&](Vec2 size) { sizes.push_back(size); });

    canvases.Refresh();
    // The canvas is 1080 by 1920 with y growing downwards. The panel's centre is therefore at 540,
    // 960 + 100 = 1060, and its top left corner lies 300 and 200 before that.
    EXPECT_EQ(panel.Rect(), (render::RectF{240, 860, 600, 400}));
    EXPECT_EQ(corner.Rect(), (render::RectF{780, 1200, 50, 50}));
    // Stretch takes left, top, right and bottom insets: 600 - 20 - 40 = 540 wide and 400 - 30 - 50
    // = 320 high.
    EXPECT_EQ(fill.Rect(), (render::RectF{260, 890, 540, 320}));

    // Scale works about the pivot and carries to the children.
    panel.SetLocalScale({0.5f, 0.5f});
    canvases.Refresh();
    EXPECT_EQ(panel.Rect(), (render::RectF{390, 960, 300, 200}));
    EXPECT_EQ(fill.Rect(), (render::RectF{400, 975, 270, 160}));
    // Rect includes the scale, RectSize does not.
    EXPECT_EQ(fill.RectSize(), (Vec2{540, 320}));

    panel.SetSizeDelta({700, 400});
    canvases.Refresh();
    canvases.Refresh();
    // Four refreshes give two entries: scaling leaves the unscaled size alone, and the repeated
    // refresh finds nothing new.
    EXPECT_EQ(sizes, (std::vector<Vec2>{{540, 320}, {640, 320}}));
}

TEST_F(Layout, VerticalGroupStacksExpandsAndFits) {
    Canvas& canvas = MakeCanvas();
    VerticalLayoutGroup& column = canvas.AddChild<VerticalLayoutGroup>("column");
    column.Place({0, 0}, {0, 0}, {300, 1000}, {0, 0});
    // The order is left, right, top, bottom, which is why the first child starts at 10, 20.
    column.SetPadding({10, 10, 20, 20});
    column.SetSpacing(5);
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    RectTransform& a = column.AddChild<RectTransform>("a");
    a.SetSizeDelta({100, 50});
    RectTransform& b = column.AddChild<RectTransform>("b");
    b.SetPreferredSize({80, 70});
    RectTransform& loose = column.AddChild<RectTransform>("loose");
    loose.SetIgnoreLayout(true);
    loose.Place({1, 1}, {0, 0}, {10, 10}, {1, 1});

    canvases.Refresh();
    EXPECT_EQ(a.Rect(), (render::RectF{10, 20, 280, 50}));
    // The second child starts at 20 + 50 + 5 = 75. Its width is the column's 300 less 20 of
    // padding, not the preferred 80, because width is force-expanded.
    EXPECT_EQ(b.Rect(), (render::RectF{10, 75, 280, 70}));
    EXPECT_EQ(loose.Rect(), (render::RectF{290, 990, 10, 10}));

    // Fitting the height to the content: 20 + 50 + 5 + 70 + 20.
    column.SetFitToContent(false, true);
    canvases.Refresh();
    EXPECT_FLOAT_EQ(column.Rect().h, 165.0f);
}

TEST_F(Layout, HorizontalGroupSharesSpareRoomAndAligns) {
    Canvas& canvas = MakeCanvas();
    HorizontalLayoutGroup& row = canvas.AddChild<HorizontalLayoutGroup>("row");
    row.Place({0, 0}, {0, 0}, {400, 100}, {0, 0});
    row.SetChildAlignment(ChildAlignment::MiddleCenter);
    RectTransform& a = row.AddChild<RectTransform>("a");
    a.SetSizeDelta({100, 40});
    RectTransform& b = row.AddChild<RectTransform>("b");
    b.SetSizeDelta({100, 60});
    canvases.Refresh();
    // 200 of 400 used: the pair is centred, each child centred across.
    EXPECT_EQ(a.Rect(), (render::RectF{100, 30, 100, 40}));
    EXPECT_EQ(b.Rect(), (render::RectF{200, 20, 100, 60}));

    row.SetChildControlSize(true, false);
    b.SetFlexibleSize({1, 0});
    canvases.Refresh();
    EXPECT_EQ(a.Rect(), (render::RectF{0, 30, 100, 40}));
    // With the width controlled, the flexible child takes the 200 left over on top of its own 100,
    // so nothing remains to centre along the row.
    EXPECT_EQ(b.Rect(), (render::RectF{100, 20, 300, 60}));
}

TEST_F(Layout, GridFillsRowsByConstraintAndTextsReportTheirSize) {
    Canvas& canvas = MakeCanvas();
    GridLayoutGroup& grid = canvas.AddChild<GridLayoutGroup>("grid");
    grid.Place({0, 0}, {0, 0}, {1000, 1000}, {0, 0});
    grid.SetCellSize({100, 120});
    grid.SetSpacing({10, 20});
    grid.SetPadding({5, 5, 5, 5});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&grid.AddChild<RectTransform>("cell" + std::to_string(i)));

    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    canvases.Refresh();
    // Index 4 is column 1 of row 1: x = 5 + 100 + 10 and y = 5 + 120 + 20.
    EXPECT_EQ(cells[4]->Rect(), (render::RectF{115, 145, 100, 120}));
    EXPECT_EQ(cells[6]->Rect(), (render::RectF{5, 285, 100, 120}));
    // Three columns and three rows: 10 + 300 + 20 wide, 10 + 360 + 40 high.
    EXPECT_EQ(grid.PreferredSize({canvases.FontMetrics()}), (Vec2{330, 410}));

    // Flexible: as many columns as fit in 1000 - 10 of padding: 9.
    grid.SetConstraint(GridLayoutGroup::Constraint::Flexible);
    EXPECT_EQ(grid.ColumnsAndRows(7), (std::pair<int, int>{7, 1}));
    // Nine columns need 9 * 100 + 8 * 10 = 980 of the 990; a tenth would need 1090.
    EXPECT_EQ(grid.ColumnsAndRows(20), (std::pair<int, int>{9, 3}));

    Text& label = canvas.AddChild<Text>("label");
    label.SetFontSize(20);
    label.SetText("abcd <b>ef</b>");
    // The tags take no room: seven characters of 10 px remain, counting the space.
    EXPECT_EQ(label.PreferredSize({canvases.FontMetrics()}), (Vec2{70, 20}));
}

}  // namespace
}  // namespace engine::ui
