// A room rebuilt from a saved list that does not fit its grid or its chain:
// every cell ends either held by one doll or free, the saved list keeps its
// order minus the dropped dolls, and each repair is logged with its value.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "tests/field/FieldTestSession.h"

namespace game::testing {
namespace {

enum class Fault { None, SharesACell, NoSuchCell, UnknownNode, WrongLevel };

struct SavedDoll {
    const char* name;
    int level;
    Int2 cell;
    Fault fault;
    // Where the doll stands after the rebuild; dropped dolls have none.
    bool kept;
    Int2 finalCell;
    // Words of the logged repair; empty: nothing is logged for the doll.
    const char* logged;
};

void Spoil(UnitData& record, Fault fault) {
    switch (fault) {
        case Fault::None: break;
        case Fault::SharesACell: record.gridPosition = {0, 0}; break;
        case Fault::NoSuchCell: record.gridPosition = {9, 9}; break;
        case Fault::UnknownNode: record.data.mergeNodeId = "no-such-node"; break;
        case Fault::WrongLevel: record.level += 2; break;
    }
}

// Every cell of the grid is held by exactly one doll or is free, never both.
void ExpectEachCellHeldOrFree(const GridRoomController& room) {
    const std::vector<CellController*> free = room.FreeCells();
    for (CellController* cell : room.GetGridController()->LiveCells()) {
        int holders = 0;
        for (UnitController* doll : room.UnitsOnFiled()) holders += room.CellOf(*doll) == cell ? 1 : 0;
        const bool isFree = std::find(free.begin(), free.end(), cell) != free.end();
        EXPECT_TRUE((holders == 1 && !isFree) || (holders == 0 && isFree))
            << cell->GridCoord.ToString() << ": " << holders << " dolls, free " << isFree;
    }
    EXPECT_EQ(room.CellsCount(), room.GetGridController()->GridLevel());
}

TEST_F(FieldTest, ARoomRebuiltFromABadSavedListRepairsItAndKeepsEveryCellHeldOrFree) {
    // The first room's six cells: (0,0) (1,0) (2,0) (0,1) (1,1) (2,1). Cells
    // left by dolls that lost theirs go, in grid order, to those dolls.
    const std::vector<SavedDoll> dolls = {
        {"sound", 0, {0, 0}, Fault::None, true, {0, 0}, ""},
        {"shares a cell", 1, {1, 0}, Fault::SharesACell, true, {1, 0}, "shares its cell; it is moved to (1, 0)"},
        {"unknown node", 2, {2, 0}, Fault::UnknownNode, false, {}, "has no merge node \"no-such-node\""},
        {"wrong level", 3, {0, 1}, Fault::WrongLevel, true, {0, 1}, "has level 5; its node is level 3"},
        {"no such cell", 1, {1, 1}, Fault::NoSuchCell, true, {2, 0}, "at (9, 9)"},
    };
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    std::vector<std::shared_ptr<UnitData>> records;
    for (const SavedDoll& doll : dolls) {
        CellController* cell = room.GetGridController()->FindCellByPosition(doll.cell);
        ASSERT_NE(cell, nullptr) << doll.name;
        UnitController* made =
            room.SpawnUnit(SpawnUnitContext(doll.level, cell->GetHandle<CellController>(), EBoxType::None, false)).Get();
        ASSERT_NE(made, nullptr) << doll.name;
        records.push_back(room.SharedData()->units.Items().back());
    }
    for (std::size_t i = 0; i < dolls.size(); ++i) Spoil(*records[i], dolls[i].fault);

    engine::log::Capture log;
    room.Reinit(0);

    std::vector<std::string> messages = log.Errors();
    for (const std::string& warning : log.Warnings()) messages.push_back(warning);
    std::vector<const UnitData*> expectedOrder;
    for (std::size_t i = 0; i < dolls.size(); ++i) {
        const SavedDoll& doll = dolls[i];
        SCOPED_TRACE(doll.name);
        if (doll.kept) expectedOrder.push_back(records[i].get());
        UnitController* standing = room.GetUnitByCellCoords(doll.finalCell);
        if (doll.kept) {
            ASSERT_NE(standing, nullptr);
            EXPECT_EQ(&standing->Data(), records[i].get());
            EXPECT_EQ(records[i]->gridPosition, doll.finalCell);
            EXPECT_EQ(standing->GetLevel(), doll.level);
        }
        const std::string expected = doll.logged;
        const bool said = std::any_of(messages.begin(), messages.end(), [&](const std::string& message) {
            return !expected.empty() && message.find(expected) != std::string::npos;
        });
        EXPECT_EQ(said, !expected.empty()) << expected;
    }
    std::vector<const UnitData*> savedOrder;
    for (const auto& record : room.Data().units.Items()) savedOrder.push_back(record.get());
    EXPECT_EQ(savedOrder, expectedOrder);
    EXPECT_EQ(room.UnitsOnFiled().size(), expectedOrder.size());
    EXPECT_EQ(room.FreeCells().size(), 6u - expectedOrder.size());
    ExpectEachCellHeldOrFree(room);
}

TEST_F(FieldTest, AFullRoomDropsASavedDollThatSharesACell) {
    auto session = NewSession();
    GridRoomController& room = session->Room(0);
    int level = 0;
    for (CellController* cell : room.GetGridController()->LiveCells()) {
        room.SpawnUnit(SpawnUnitContext(level++ % 4, cell->GetHandle<CellController>(), EBoxType::None, false));
    }
    ASSERT_FALSE(room.ExistFreeCell());
    auto extra = std::make_shared<UnitData>(*room.SharedData()->units.Items().front());
    room.SharedData()->units.Add(extra);

    engine::log::Capture log;
    room.Reinit(0);

    EXPECT_EQ(room.Data().units.Size(), 6u);
    EXPECT_EQ(room.UnitsOnFiled().size(), 6u);
    const std::vector<std::string> errors = log.Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& message) {
        return message.find("shares its cell and no cell is free; it is dropped") != std::string::npos;
    }));
    ExpectEachCellHeldOrFree(room);
}

}  // namespace
}  // namespace game::testing
