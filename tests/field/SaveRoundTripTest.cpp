/*
 * Checks that a field survives being saved and loaded, including a save taken in the middle of a
 * merge and one whose contents make no sense. Each test ends its first session in an inner scope
 * before starting the second on the same folder, so the two never run together. Comparisons are
 * made on the saved JSON as well as on the live controllers. Log captures are opened just before
 * the second session to catch what loading reports.
 */
#include "engine/log/Log.h"
#include "tests/field/FieldTestSession.h"

namespace game::testing {
namespace {

using engine::json::Json;

// Drags a doll onto the centre of a cell the way the touch router does.
void DropOn(UnitController& doll, const CellController& cell) {
    // The doll must be placed before Drag, and FinishMove then settles the drop on the cell under
    // it.
    doll.StartDrag();
    doll.SetPosition(cell.Position());
    doll.Drag();
    doll.FinishMove();
}

// The cell must exist: a miss is reported with its coordinate, but the pointer is dereferenced all
// the same.
CellController& CellAt(GridRoomController& room, Int2 coord) {
    CellController* cell = room.GetGridController()->FindCellByPosition(coord);
    EXPECT_NE(cell, nullptr) << coord.ToString();
    return *cell;
}

// Returns a handle and not a pointer, so a caller can still ask whether the doll lives after a
// merge or a deletion.
engine::Handle<UnitController> SpawnAt(GridRoomController& room, int level, Int2 coord, EBoxType box = EBoxType::None) {
    return room.SpawnUnit(SpawnUnitContext(level, CellAt(room, coord).GetHandle<CellController>(), box, false));
}

// The saved dolls of a room without their countdowns, which time moves.
Json DollsWithoutTimers(const Json& room) {
    // Works on a copy, so the timers stay in the JSON it was given.
    Json dolls = room.at("units");
    for (Json& doll : dolls) doll.erase("timerData");
    return dolls;
}

TEST_F(FieldTest, ARestartRebuildsTheSameFieldAndBoxTimersCountTheAbsence) {
    Json before;
    {
        auto session = NewSession();
        GridRoomController& nursery = session->Room(0);
        SpawnAt(nursery, 2, {0, 0});
        SpawnAt(nursery, 1, {1, 0}, EBoxType::Common);
        SpawnAt(nursery, 5, {2, 0}, EBoxType::BlueOffer);
        UnitController* moved = SpawnAt(nursery, 4, {0, 1}).Get();
        ASSERT_TRUE(nursery.SpawnUnit(SpawnUnitContext(6, {}, EBoxType::LOOT_CHEST_OFFER, false)).Alive());
        EXPECT_EQ(nursery.CellsCount(), 7) << "an offer chest brings its own cell";
        SpawnAt(session->Room(1), 16, {1, 1});
        DropOn(*moved, CellAt(nursery, {2, 1}));
        session->Run(1.0);
        // Saved after the drop and one second of running, so doll 3 in the list already stands at
        // (2, 1) and the countdowns have begun.
        before = session->SavedNow().at("rootData");
        EXPECT_EQ(before["currentWorld"]["rooms"][0]["units"].size(), 5u);
    }
    clock.Advance(100.0);

    engine::log::Capture capture;
    auto session = NewSession();
    const Json after = engine::json::ToJson(session->root->GetSectionData());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();

    // The list keeps the order of spawning, so index 2 is the blue offer box. Its removal is the
    // one difference expected in this room.
    Json expected = DollsWithoutTimers(before["currentWorld"]["rooms"][0]);
    // The blue offer box of 15 seconds ran out while the game was closed.
    expected.erase(2);
    EXPECT_EQ(DollsWithoutTimers(after["currentWorld"]["rooms"][0]), expected);
    // These rooms hold no box with a countdown, so they can be compared whole, timers included.
    EXPECT_EQ(after["currentWorld"]["rooms"][1], before["currentWorld"]["rooms"][1]);
    EXPECT_EQ(after["currentWorld"]["rooms"][2], before["currentWorld"]["rooms"][2]);
    EXPECT_EQ(after["currentWorld"]["node"], before["currentWorld"]["node"]);

    GridRoomController& nursery = session->Room(0);
    EXPECT_EQ(nursery.CellsCount(), 7);
    EXPECT_EQ(nursery.GetUnitByCellCoords({2, 0}), nullptr);
    EXPECT_EQ(nursery.GetUnitByCellCoords({2, 1})->GetLevel(), 4);
    EXPECT_TRUE(nursery.GetUnitByCellCoords({1, 0})->IsState(ECharacterState::InBox));
    UnitController* chest = nursery.GetUnitById("Doll-07");
    ASSERT_NE(chest, nullptr);
    // The chest has a longer countdown than the blue box and outlives the absence: 180 - 1 - 100
    // leaves 79 seconds.
    EXPECT_NEAR(chest->CountdownTimer().FloatSeconds(), 180.0 - 1.0 - 100.0, 0.1);
    EXPECT_TRUE(session->progress->IsUnitOpened("Doll-05"));
    EXPECT_EQ(session->World().CurrentRoom(), &nursery);
}

TEST_F(FieldTest, ASaveTakenDuringAMergeFlightHoldsTheResultAndNoMergingDoll) {
    {
        auto session = NewSession();
        GridRoomController& room = session->Room(0);
        UnitController* source = SpawnAt(room, 3, {0, 0}).Get();
        SpawnAt(room, 3, {2, 1});
        DropOn(*source, CellAt(room, {2, 1}));
        ASSERT_EQ(room.MergesInFlight(), 1);

        // Taken with the merge still in flight. The save already holds a single idle doll of level
        // 4 on the target cell, so closing the game at this point loses nothing and leaves no
        // half-merged pair.
        const Json saved = session->SavedNow()["rootData"]["currentWorld"]["rooms"][0]["units"];
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0]["level"], 4);
        EXPECT_EQ(saved[0]["state"], static_cast<int>(ECharacterState::Idle));
        EXPECT_EQ(saved[0]["gridPosition"], (Json{{"x", 2}, {"y", 1}}));
        // Only the target's cell counts as taken during the flight; the source's cell is free from
        // the drop on.
        EXPECT_EQ(room.FreeCells().size(), 5u);

        session->Run(0.5);
        EXPECT_EQ(room.MergesInFlight(), 0);
        ASSERT_EQ(room.UnitsOnFiled().size(), 1u);
        EXPECT_TRUE(room.UnitsOnFiled()[0]->IsRevealed());
    }
    engine::log::Capture capture;
    auto session = NewSession();
    ASSERT_EQ(session->Room(0).UnitsOnFiled().size(), 1u);
    EXPECT_EQ(session->Room(0).GetUnitByCellCoords({2, 1})->GetLevel(), 4);
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(FieldTest, LoadingRepairsABrokenSavedField) {
    Json save;
    {
        auto session = NewSession();
        GridRoomController& room = session->Room(0);
        SpawnAt(room, 1, {0, 0});
        SpawnAt(room, 2, {1, 0});
        SpawnAt(room, 3, {2, 0});
        SpawnAt(room, 4, {0, 1});
        save = session->SavedNow();
    }
    // These are references into the save, so the edits below change the very tree that is written
    // back.
    Json& rooms = save["rootData"]["currentWorld"]["rooms"];
    Json& units = rooms[0]["units"];
    units[0]["data"]["mergeNodeId"] = "Doll-99";               // no such node: dropped
    units[1]["gridPosition"] = Json{{"x", 9}, {"y", 9}};       // no such cell: moved
    units[2]["gridPosition"] = units[3]["gridPosition"];       // a shared cell: moved
    units[3]["state"] = static_cast<int>(ECharacterState::Merge);  // saved mid-merge: opened
    save["rootData"]["currentWorld"]["currentRoom"]["chainId"] = "Chain-77";
    // An assertion, because if the write failed the next session would load the unedited save and
    // the checks below would mean nothing.
    ASSERT_TRUE(engine::io::AtomicWrite(SaveDataService::GetLocalPath(SaveDataService::FileName),
                                        engine::json::ToFileText(save)));

    engine::log::Capture capture;
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    // Five edits lead to four errors, so a new or dropped message in the loading code changes this
    // count even where no text is checked.
    EXPECT_EQ(capture.Errors().size(), 4u);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "Doll-99"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "Chain-77"));
    const std::vector<UnitController*> dolls = room.UnitsOnFiled();
    ASSERT_EQ(dolls.size(), 3u);
    // A set keeps one copy of equal coordinates, so its size equals the number of dolls only if no
    // cell is shared.
    std::set<Int2> cells;
    for (const UnitController* doll : dolls) {
        cells.insert(doll->Data().gridPosition);
        EXPECT_EQ(room.CellOf(*doll)->GridCoord, doll->Data().gridPosition);
        EXPECT_FALSE(doll->IsState(ECharacterState::Merge));
    }
    EXPECT_EQ(cells.size(), 3u) << "no two dolls share a cell";
    EXPECT_EQ(room.FreeCells().size(), 3u);
    EXPECT_EQ(room.Data().units.Size(), 3u);
    EXPECT_EQ(session->World().CurrentRoom(), &room) << "an unknown current room falls back to the first";
    // The pointers are compared, not the contents: the world's current room has to be the same
    // data object the room itself works on, or changes to one would not reach the other.
    EXPECT_EQ(session->World().Data().currentRoom.get(), room.SharedData().get());
}

}  // namespace
}  // namespace game::testing
