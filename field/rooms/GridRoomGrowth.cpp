/*
 * Changes the size of a room's grid one cell at a time and keeps the model, the saved level and
 * the dolls in step with it. Growing puts the new cell on the free list. Shrinking first moves the
 * doll of the last cell to another one, or removes the doll when no cell takes it, and only then
 * drops the cell. Both copy the grid's level into the saved data before they announce the change.
 */
#include "engine/log/Log.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/RoomName.h"
#include "field/rooms/RoomRules.h"
#include "field/units/BoxTypes.h"
#include "field/units/UnitController.h"

// The room's grid growing by a cell and shrinking by its last cell.
namespace game {

CellController* GridRoomController::AddCell() {
    CellController* added = grid_->UpgradeGrid();
    // A null result means the grid did not grow, so the free list and the saved level stay as they
    // were.
    if (added != nullptr) {
        model_.FreeCell(*added);
        model_.Data().currentLevel = grid_->GridLevel();
        RaiseRoomDataChanged(true);
    }
    return added;
}

void GridRoomController::UpgradeGrid() {
    AddCell();
    RaiseSpawnMaxReleased();
}

int GridRoomController::UpgradeGrid(int times) {
    int grown = 0;
    // The limit is tested before each step: asked for 5 with space for 2, the loop stops at 2,
    // logs the shortfall and returns 2.
    while (grown < times && CanUpgradeGrid()) {
        UpgradeGrid();
        ++grown;
    }
    if (grown < times) {
        engine::log::Warning("[GridRoomController][UpgradeGrid] Room \"" + RoomName(model_.Data()) + "\" grew by " +
                             std::to_string(grown) + " of the " + std::to_string(times) +
                             " cells asked for: its grid is at its last size");
    }
    return grown;
}

void GridRoomController::DowngradeGrid() {
    CellController* last = grid_->GetLastCell();
    // A grid of level 1 keeps its cell, so a room is not shrunk to nothing.
    if (last == nullptr || grid_->GridLevel() <= 1) return;
    UnitController* occupant = nullptr;
    FindUnitByCell(*last, occupant);
    if (occupant != nullptr) {
        if (CellController* target = RoomRules::FindCellForEvicted(model_, *grid_, *occupant, *last)) {
            model_.FreeCell(*last);
            MoveUnitToCell(*occupant, *target);
        } else {
            engine::log::Warning("[GridRoomController][DowngradeGrid] Room \"" + RoomName(model_.Data()) +
                                 "\" has no cell for the doll \"" + occupant->GetUnitId() + "\" of the removed cell " +
                                 last->GridCoord.ToString() + "; it is lost");
            RemoveUnit(*occupant);
        }
    }
    const engine::Handle<CellController> removed = grid_->DowngradeGrid();
    model_.DropCell(removed);
    model_.Data().currentLevel = grid_->GridLevel();
    // The dropped cell may have been the last free one, so the full-room rules run here too.
    if (!ExistFreeCell()) {
        RaiseSpawnMaxReached(0);
        TryMakeMergebleUnit();
    }
    RaiseRoomDataChanged(true);
}

void GridRoomController::ReduceCurrentLevel(int n) { model_.Data().currentLevel -= n; }

bool GridRoomController::CanAddOfferBox(EBoxType kind) const {
    if (BoxTypes::IsAllocateCellType(kind) && CanUpgradeGrid()) return true;
    for (CellController* cell : FreeCells()) {
        if (!cell->IsInfluence()) return true;
    }
    return false;
}

}  // namespace game
