/*
 * Covers what happens to dolls when they are dragged, dropped, swapped or squeezed out by a full
 * or shrinking room. Most tests spawn dolls on chosen cells of room 0, drive the drag calls
 * directly without touch input, and compare the doll's saved grid position with the cell the room
 * reports for it. Saved positions change at the moment of the drop, while flights and merges need
 * session time to finish, so the tests look both before and after a Run.
 */
#include <functional>

#include "engine/log/Log.h"
#include "foundation/signals/DataChangedSignals.h"
#include "field/signals/RoomSignals.h"
#include "tests/field/FieldTestSession.h"

namespace game::testing {
namespace {

// The coordinate must exist, because the result is dereferenced even after the failed expectation
// is logged. A new room has six cells: columns 0 to 2 in rows 0 and 1.
CellController& CellAt(GridRoomController& room, Int2 coord) {
    CellController* cell = room.GetGridController()->FindCellByPosition(coord);
    EXPECT_NE(cell, nullptr) << coord.ToString();
    return *cell;
}

// Naming the cell keeps the room from choosing one. The raw pointer is good only while the doll
// lives; a merge or a replacement ends it, so a test that outlasts one needs a handle or a fresh
// lookup.
UnitController* SpawnAt(GridRoomController& room, int level, Int2 coord, EBoxType box = EBoxType::None) {
    return room.SpawnUnit(SpawnUnitContext(level, CellAt(room, coord).GetHandle<CellController>(), box, false)).Get();
}

// The order matters: the position has to be set before Drag, which updates the marked cell from
// it, and FinishMove then decides the outcome.
void DropOn(UnitController& doll, engine::Vec3 where) {
    doll.StartDrag();
    doll.SetPosition(where);
    doll.Drag();
    doll.FinishMove();
}

enum class Outcome { Moved, Merged, Swapped, SprangBack };

// One drop from cell (0, 0). A negative targetLevel leaves the target cell empty, and targetBox
// matters only when a target is spawned.
struct DropCase {
    const char* name;
    int sourceLevel;
    int targetLevel;  // -1: the target cell is empty
    EBoxType targetBox;
    Int2 dropAt;
    bool onlyOwnCellAvailable;
    Outcome outcome;
};

TEST_F(FieldTest, ADropMovesMergesSwapsOrSpringsBack) {
    // Level 14 is the last of this room's chain, as the next room starts at 15. Two dolls of level
    // 14 therefore have nothing to merge into and trade places instead.
    const DropCase cases[] = {
        {"a free cell", 2, -1, EBoxType::None, {1, 0}, false, Outcome::Moved},
        {"an equal doll", 2, 2, EBoxType::None, {1, 0}, false, Outcome::Merged},
        {"a doll of another level", 2, 4, EBoxType::None, {1, 0}, false, Outcome::Swapped},
        {"a closed box of the same level", 2, 2, EBoxType::Common, {1, 0}, false, Outcome::Swapped},
        {"an equal doll at the top of the chain", 14, 14, EBoxType::None, {1, 0}, false, Outcome::Swapped},
        {"its own cell", 2, -1, EBoxType::None, {0, 0}, false, Outcome::SprangBack},
        {"a cell that takes no doll", 2, -1, EBoxType::None, {1, 0}, true, Outcome::SprangBack},
    };
    for (const DropCase& drop : cases) {
        SCOPED_TRACE(drop.name);
        // The previous case's session is already destroyed here. Without the clearing, the new
        // session could load the dolls that case left behind.
        ForgetSaves();
        auto session = NewSession();
        GridRoomController& room = session->Room(0);
        UnitController* source = SpawnAt(room, drop.sourceLevel, {0, 0});
        UnitController* target = drop.targetLevel >= 0 ? SpawnAt(room, drop.targetLevel, drop.dropAt, drop.targetBox) : nullptr;
        ASSERT_TRUE(source != nullptr && (drop.targetLevel < 0 || target != nullptr));
        // Availability is taken from all cells but the doll's own, so the drop on the empty cell
        // (1, 0) is refused for that reason alone.
        if (drop.onlyOwnCellAvailable) {
            for (CellController* cell : room.GetGridController()->LiveCells()) cell->SetAvailable(cell->GridCoord == Int2{0, 0});
        }
        // Taken before the drop because a merge destroys the source. The handle can still be asked
        // whether the doll lives, where the raw pointer could not be used.
        const engine::Handle<UnitController> sourceHandle = source->GetHandle<UnitController>();
        const std::size_t dolls = room.UnitsOnFiled().size();
        int roomChanges = 0;
        // Subscribing after the spawns leaves only the changes made by the drop itself in the
        // count.
        engine::Connection counted = session->signals->Subscribe<RoomDataChangedSignal>(std::function<void()>([&] { ++roomChanges; }));

        DropOn(*source, CellAt(room, drop.dropAt).Position());

        switch (drop.outcome) {
            case Outcome::Moved:
                EXPECT_EQ(source->Data().gridPosition, drop.dropAt);
                EXPECT_EQ(room.CellOf(*source), &CellAt(room, drop.dropAt));
                EXPECT_EQ(source->LocalPosition(), engine::Vec3{}) << "a move into a free cell does not fly";
                EXPECT_TRUE(room.IsCellFree(CellAt(room, {0, 0})));
                EXPECT_EQ(roomChanges, 1);
                break;
            case Outcome::Merged: {
                // The merge is still in flight right after the drop; the source is gone only once
                // the session has run.
                EXPECT_EQ(room.MergesInFlight(), 1);
                session->Run(0.3);
                EXPECT_FALSE(sourceHandle.Alive());
                // The result is looked up by cell, since it is a new doll and neither of the
                // pointers from before the drop leads to it.
                UnitController* result = room.GetUnitByCellCoords(drop.dropAt);
                ASSERT_NE(result, nullptr);
                EXPECT_EQ(result->GetLevel(), drop.sourceLevel + 1);
                EXPECT_TRUE(result->IsState(ECharacterState::Idle));
                EXPECT_TRUE(room.IsCellFree(CellAt(room, {0, 0})));
                EXPECT_EQ(room.UnitsOnFiled().size(), dolls - 1);
                break;
            }
            case Outcome::Swapped:
                EXPECT_EQ(source->Data().gridPosition, drop.dropAt) << "the saved cells change at once";
                EXPECT_EQ(target->Data().gridPosition, (Int2{0, 0}));
                EXPECT_TRUE(source->IsInFlight());
                EXPECT_TRUE(target->IsInFlight());
                session->Run(0.3);
                EXPECT_FALSE(source->IsInFlight());
                EXPECT_EQ(source->LocalPosition(), engine::Vec3{});
                // The target was never dragged, yet it has to end exactly on the cell the source
                // left.
                EXPECT_EQ(target->Position(), CellAt(room, {0, 0}).Position());
                EXPECT_EQ(roomChanges, 1);
                break;
            case Outcome::SprangBack:
                EXPECT_EQ(source->Data().gridPosition, (Int2{0, 0}));
                EXPECT_EQ(source->LocalPosition(), engine::Vec3{});
                EXPECT_EQ(room.CellOf(*source), &CellAt(room, {0, 0}));
                EXPECT_EQ(roomChanges, 0);
                break;
        }
        // Whatever the outcome, the saved list and the dolls on the field must agree in number. A
        // merge leaves one fewer in both.
        EXPECT_EQ(room.Data().units.Size(), room.UnitsOnFiled().size());
        for (CellController* cell : room.GetGridController()->LiveCells()) {
            EXPECT_FALSE(cell->IsSelected() || cell->IsMergeable()) << "the marks are cleared on the drop";
        }
    }
}

// Of three possible partners only the open doll of level 3 is marked. The box at (1, 1) has the
// right level but is closed, and the doll at (2, 1) is open but of level 5.
TEST_F(FieldTest, ADraggedDollMarksItsCellAndEveryMergeTarget) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    UnitController* dragged = SpawnAt(room, 3, {0, 0});
    SpawnAt(room, 3, {2, 0});
    SpawnAt(room, 3, {1, 1}, EBoxType::Common);
    SpawnAt(room, 5, {2, 1});
    dragged->StartDrag();
    EXPECT_TRUE(CellAt(room, {0, 0}).IsSelected());
    EXPECT_FALSE(CellAt(room, {0, 0}).IsMergeable()) << "a doll does not merge with itself";
    EXPECT_TRUE(CellAt(room, {2, 0}).IsMergeable());
    EXPECT_FALSE(CellAt(room, {1, 1}).IsMergeable());
    EXPECT_FALSE(CellAt(room, {2, 1}).IsMergeable());
    // Drag moves the selection from the doll's home cell to the cell it hovers over; its saved
    // position is not involved yet.
    dragged->SetPosition(CellAt(room, {1, 0}).Position());
    dragged->Drag();
    EXPECT_FALSE(CellAt(room, {0, 0}).IsSelected());
    EXPECT_TRUE(CellAt(room, {1, 0}).IsSelected());
    EXPECT_EQ(CellAt(room, {1, 0}).CellState(), ECellState::MainSelect);
}

// Both dolls are of level 3, so they would merge if the first were not held. Its home cell (0, 0)
// still belongs to it while it hovers over (1, 0), which is why the second doll finds that cell
// neither free nor mergeable.
TEST_F(FieldTest, TwoFingersKeepTheirOwnCellsAndAHeldDollIsNoMergeTarget) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    UnitController* held = SpawnAt(room, 3, {0, 0});
    UnitController* other = SpawnAt(room, 3, {2, 1});
    held->StartDrag();
    other->StartDrag();
    held->SetPosition(CellAt(room, {1, 0}).Position());
    held->Drag();
    // The second finger drops its doll onto the cell of the doll the first finger holds.
    other->SetPosition(CellAt(room, {0, 0}).Position());
    other->Drag();
    EXPECT_FALSE(CellAt(room, {0, 0}).IsMergeable());
    other->FinishMove();
    EXPECT_EQ(room.MergesInFlight(), 0);
    EXPECT_EQ(other->Data().gridPosition, (Int2{2, 1})) << "it springs back: no merge, no swap with a held doll";
    EXPECT_TRUE(CellAt(room, {1, 0}).IsSelected()) << "the first finger keeps its selection";
    held->FinishMove();
    EXPECT_EQ(held->Data().gridPosition, (Int2{1, 0}));
    EXPECT_EQ(room.UnitsOnFiled().size(), 2u);
}

TEST_F(FieldTest, AFlyingDollIsNeitherMergedNorReplaced) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    UnitController* a = SpawnAt(room, 2, {0, 0});
    UnitController* b = SpawnAt(room, 4, {1, 0});
    UnitController* c = SpawnAt(room, 4, {2, 0});
    // The swap sends b, of level 4, to (0, 0). That makes it an equal partner for c in everything
    // but its flight, so the two checks around the Run differ only by b having landed.
    room.SwapUnits(*a, *b);
    ASSERT_TRUE(a->IsInFlight());
    // c dropped onto b's new cell while b still flies there: no merge.
    EXPECT_FALSE(room.IsCellMergeable(CellAt(room, {0, 0}), *c));
    session->Run(0.3);
    EXPECT_TRUE(room.IsCellMergeable(CellAt(room, {0, 0}), *c));
}

TEST_F(FieldTest, AFullRoomGetsAnEqualPairByReplacingItsLowestDoll) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    std::vector<int> reached;
    // The levels are collected in the order of the signals, because one spawn can fill the room
    // twice: once by itself and once through the replacement it sets off.
    engine::Connection listening = session->signals->Subscribe<SpawnMaxReachedSignal>(
        std::function<void(const SpawnMaxReachedSignal&)>([&](const SpawnMaxReachedSignal& s) { reached.push_back(s.Value().level); }));
    // A closed offer box is never the lowest doll and never half of a pair.
    room.SpawnUnit(SpawnUnitContext(0, CellAt(room, {0, 0}).GetHandle<CellController>(), EBoxType::BlueOffer, false));
    // This gives levels 2, 3, 4 and 5 and leaves only (2, 1) empty. The coming 9 fills the room
    // without a pair, so the lowest open doll, the 2, is replaced by a 3 to match the next one up.
    int level = 2;
    for (Int2 coord : {Int2{1, 0}, Int2{2, 0}, Int2{0, 1}, Int2{1, 1}}) SpawnAt(room, level++, coord);
    EXPECT_FALSE(room.IsHasMergebleUnit());
    SpawnAt(room, 9, {2, 1});

    EXPECT_EQ(reached, (std::vector<int>{9, 3})) << "the replacement fills the room again";
    std::multiset<int> levels;
    for (UnitController* doll : room.UnitsOnFiled()) levels.insert(doll->GetLevel());
    EXPECT_EQ(levels, (std::multiset<int>{0, 3, 3, 4, 5, 9}));
    EXPECT_TRUE(room.GetUnitByCellCoords({0, 0})->IsOfferBox());
    EXPECT_TRUE(room.IsHasMergebleUnit());

    // The lowest open dolls are both 3 now. Another 3 would be no gain and is refused, while an 8
    // is accepted and takes the place of one of them.
    EXPECT_FALSE(room.TrySpawnOrUpgradeUnit(SpawnUnitContext(3, {}, EBoxType::Common, false)));
    EXPECT_TRUE(room.TrySpawnOrUpgradeUnit(SpawnUnitContext(8, {}, EBoxType::Common, false)));
    levels.clear();
    for (UnitController* doll : room.UnitsOnFiled()) levels.insert(doll->GetLevel());
    // 3 became 8, and the room, full again without a pair, turned its lowest into a 4.
    EXPECT_EQ(levels, (std::multiset<int>{0, 4, 4, 5, 8, 9}));
}

TEST_F(FieldTest, AGridGrowsForAnOfferChestAndShrinksWhenItGoes) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    GridController& grid = *room.GetGridController();
    // No cell is given, as the chest extends the grid from six cells to seven. The seventh opens a
    // new row at (0, 2).
    UnitController* chest = room.SpawnUnit(SpawnUnitContext(3, {}, EBoxType::LOOT_CHEST_OFFER, false)).Get();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(room.CellsCount(), 7);
    EXPECT_EQ(room.Data().currentLevel, 7);
    EXPECT_EQ(chest->Data().gridPosition, (Int2{0, 2})) << "the chest takes the new cell";
    EXPECT_EQ(room.FreeCells().size(), 6u);
    UnitController* second = room.SpawnUnit(SpawnUnitContext(4, {}, EBoxType::ENERGY_CHEST, false)).Get();
    EXPECT_EQ(second->Data().gridPosition, (Int2{1, 2}));
    session->Run(0.5);

    // An open doll moves into the last cell; the first chest goes, and the
    // grid loses that last cell: the doll moves to the nearest free cell.
    UnitController* doll = SpawnAt(room, 5, {2, 1});
    // Removing the second chest takes the eighth cell away, so the last cell is again (0, 2),
    // where the first chest stands. The drop below therefore trades places with that chest.
    room.DeleteUnit(*second);
    EXPECT_EQ(room.CellsCount(), 7);
    CellController& last = *grid.GetLastCell();
    DropOn(*doll, last.Position());
    ASSERT_EQ(doll->Data().gridPosition, last.GridCoord);
    session->blessed->Bless(last.GridCoord, "Nyxa");

    // The grid gives up its last cell, not the one the chest stands on after the trade. The doll
    // and the blessing now on (0, 2) must both find another place.
    room.DeleteUnit(*chest);
    session->Run(0.5);
    EXPECT_EQ(room.CellsCount(), 6);
    EXPECT_EQ(grid.GridLevel(), 6);
    ASSERT_NE(room.CellOf(*doll), nullptr);
    EXPECT_EQ(room.CellOf(*doll)->GridCoord, doll->Data().gridPosition);
    EXPECT_EQ(doll->Position(), room.CellOf(*doll)->Position());
    // The blessing is checked from both sides: the removed coordinate has no owner any more, and
    // exactly one remaining cell shows influence.
    EXPECT_FALSE(session->blessed->IsCellOwned({0, 2}));
    int blessed = 0;
    for (CellController* cell : grid.LiveCells()) blessed += cell->IsInfluence() ? 1 : 0;
    EXPECT_EQ(blessed, 1) << "the blessing of the removed cell went to a remaining cell";
    EXPECT_EQ(room.Data().units.Size(), 1u);
}

TEST_F(FieldTest, AShrinkOfAFullRoomLosesTheDollOfTheLastCell) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    room.UpgradeGrid();
    ASSERT_EQ(room.CellsCount(), 7);
    // The levels run 0, 1, 2, 0, 1, 2, 0. With equal pairs present, filling the last cell does not
    // set off the replacement of the lowest doll.
    int level = 0;
    while (room.ExistFreeCell()) room.SpawnUnit(SpawnUnitContext(level++ % 3, {}, EBoxType::None, false));
    // Opened just before the shrink, so the warning found below comes from the shrink and not from
    // the filling.
    engine::log::Capture capture;
    room.DowngradeGrid();
    EXPECT_EQ(room.CellsCount(), 6);
    EXPECT_EQ(room.UnitsOnFiled().size(), 6u);
    EXPECT_EQ(room.Data().units.Size(), 6u);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "it is lost"));
}

}  // namespace
}  // namespace game::testing
