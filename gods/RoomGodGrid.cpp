/*
 * Gives the gods access to the merge room's grid through two separate routes. KeepCurrentGrid
 * stores a handle to the grid of that moment, and the cell queries read this kept grid. The
 * upgrade and the level removal go through the root controller at the time of the call, so they
 * follow a later change of room while the queries do not.
 */
#include "gods/RoomGodGrid.h"

#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"

namespace game {
namespace {

GridRoomController* CurrentRoom(RootController* root) {
    WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    return world != nullptr ? world->CurrentRoom() : nullptr;
}

}  // namespace

void RoomGodGrid::KeepCurrentGrid() {
    GridRoomController* room = CurrentRoom(root_);
    GridController* grid = room != nullptr ? room->GetGridController() : nullptr;
    // With no room or grid the handle is emptied, so the queries then return no cell and an empty
    // list.
    kept_ = grid != nullptr ? grid->GetHandle<GridController>() : engine::Handle<GridController>();
}

std::optional<Int2> RoomGodGrid::GetRandomNotOwnedCell() const {
    GridController* grid = kept_.Get();
    CellController* cell = grid != nullptr ? grid->GetRandomNotOwnedCell() : nullptr;
    if (cell == nullptr) return std::nullopt;
    return cell->GridCoord;
}

std::vector<Int2> RoomGodGrid::CellCoordinates() const {
    std::vector<Int2> coords;
    if (GridController* grid = kept_.Get()) {
        for (CellController* cell : grid->LiveCells()) coords.push_back(cell->GridCoord);
    }
    return coords;
}

void RoomGodGrid::UpgradeGrid() {
    if (root_ != nullptr) root_->UpgradeGrid();
}

void RoomGodGrid::RemoveGridLevels(int count) {
    if (count <= 0) return;
    if (GridRoomController* room = CurrentRoom(root_)) room->Reinit(count);
}

}  // namespace game
