/*
 * Checks the grid at two depths: the pure layout arithmetic, then growth, shrinking, blessing and
 * breaking of cells in a running session. The session tests work on room 0 of a new game. They
 * change the grid through the room or bless cells through the session, then read the outcome back
 * from the cell controllers, the popup or the move handler.
 */
#include "field/grid/GridLayout.h"
#include "tests/field/FieldTestSession.h"

namespace game::testing {
namespace {

TEST(FieldGridLayoutTest, CellsFitTheViewAndTheGridIsCentredOnIt) {
    struct Case {
        FieldRect view;
        Vector2Int grid;
        float pitch;
        float cellSize;
        engine::Vec2 gridSize;
    };
    // In the first row the tighter axis sets the pitch: 10 / 2 = 5 is less than 20 / 3. In the
    // second, 20 / 2 would allow 10, yet 9 is expected. With 5.0f passed, the cell takes 95% of
    // the pitch in both rows: 4.75 of 5 and 8.55 of 9.
    const Case cases[] = {
        {{{3.0f, -1.0f}, {10.0f, 20.0f}}, {2, 3}, 5.0f, 4.75f, {10.0f, 15.0f}},
        {{{0.0f, 0.0f}, {20.0f, 20.0f}}, {2, 2}, 9.0f, 8.55f, {18.0f, 18.0f}},
    };
    for (const Case& c : cases) {
        const GridLayout layout = GridLayout::Compute(c.view, c.grid, 5.0f);
        EXPECT_FLOAT_EQ(layout.pitch, c.pitch);
        EXPECT_FLOAT_EQ(layout.cellSize, c.cellSize);
        EXPECT_FLOAT_EQ(layout.gridSize.x, c.gridSize.x);
        EXPECT_FLOAT_EQ(layout.gridSize.y, c.gridSize.y);
        // The origin is the low corner of the grid, not its centre: in the first row x is 3 - 10 /
        // 2 = -2.
        EXPECT_FLOAT_EQ(layout.origin.x + layout.gridSize.x / 2.0f, c.view.position.x);
        EXPECT_FLOAT_EQ(layout.origin.y + layout.gridSize.y / 2.0f, c.view.position.y);
    }
}

TEST_F(FieldTest, AGridGrowsToOneCellLessThanTheStoreAndKeepsOneCell) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    GridController& grid = *room.GetGridController();
    const int rows = static_cast<int>(TestGameData().tables.cellStore.GetData().size());
    while (room.CanUpgradeGrid()) room.UpgradeGrid();
    EXPECT_EQ(grid.GridLevel(), rows - 1);
    EXPECT_EQ(room.CellsCount(), rows - 1);
    // At the limit the direct call answers null instead of a new cell, so a caller has to test the
    // result.
    EXPECT_EQ(grid.UpgradeGrid(), nullptr);
    session->Run(0.5);
    // Every cell stands at its place in the grid's layout, inside the room's view.
    const FieldRect view = room.ViewRect();
    for (CellController* cell : grid.LiveCells()) {
        const engine::Vec2 at = cell->Position().XY();
        EXPECT_GE(at.x, view.position.x - view.size.x / 2.0f);
        EXPECT_LE(at.x, view.position.x + view.size.x / 2.0f);
        EXPECT_FLOAT_EQ(cell->LocalScale().x, grid.GridCellSize());
    }
    while (grid.GridLevel() > 1) room.DowngradeGrid();
    EXPECT_EQ(room.CellsCount(), 1);
    EXPECT_FALSE(grid.DowngradeGrid().Alive());
    EXPECT_EQ(grid.GridLevel(), 1);
}

TEST_F(FieldTest, ACellIsDrawnInTheColoursOfItsGodOrTheBaseSet) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    CellController& cell = *room.GetGridController()->FindCellByPosition({1, 0});
    EXPECT_EQ(cell.TexturesId(), "Base");
    ASSERT_NE(cell.Textures(), nullptr);
    EXPECT_EQ(cell.Textures()->id, "Base");
    EXPECT_FALSE(cell.IsInfluence());
    session->blessed->Bless({1, 0}, "Nyxa");
    EXPECT_EQ(cell.TexturesId(), "Nyxa");
    EXPECT_TRUE(cell.IsInfluence());
    // An offer box takes only a cell without a god's influence.
    for (CellController* other : room.FreeCells()) {
        // The cell under test is skipped so that it keeps Nyxa. Afterwards no cell of the room is
        // without influence, which is what makes the blue offer box impossible below.
        if (other != &cell) session->blessed->Bless(other->GridCoord, "Velora");
    }
    EXPECT_FALSE(room.CanAddOfferBox(EBoxType::BlueOffer));
    EXPECT_TRUE(room.CanAddOfferBox(EBoxType::LOOT_CHEST_OFFER)) << "a chest brings its own cell";
    cell.SetInfluenceLost(true);
    EXPECT_EQ(cell.CellState(), ECellState::Broken);
}

TEST_F(FieldTest, APressOnABrokenCellOpensTheInfluenceLostPopup) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    CellController& cell = *room.GetGridController()->FindCellByPosition({2, 1});
    session->blessed->Bless(cell.GridCoord, "Moriel");
    cell.SetInfluenceLost(true);
    auto* popup = dynamic_cast<LoggedInfluenceLostPopup*>(session->root->GetScene()->Container().TryResolve<IInfluenceLostPopup>());
    ASSERT_NE(popup, nullptr);
    SwipeInput press;
    press.InputId = 1;
    // Start and end are the same point, so the press carries no movement. It is handed straight to
    // the move handler, without a gesture recogniser in between.
    press.StartPosition = press.EndPosition = session->ScreenOf(cell.Position().XY());
    session->moves->OnPressed(press);
    EXPECT_EQ(popup->shown, (std::vector<std::string>{"Moriel"}));
    EXPECT_EQ(session->moves->ActiveGestureCount(), 0u);
    EXPECT_FALSE(session->moves->Trail()->IsOn());
}

}  // namespace
}  // namespace game::testing
