/*
 * Answers economy queries by forwarding them to the root and income controllers, looked up through
 * handles on each call, so a missing controller gives a zero or no action.
 */
#include "field/income/EconomyRootLink.h"

#include "field/rooms/GridRoomController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"

namespace game {

EconomyRootLink::EconomyRootLink(RootController& root, IncomeController& income)
    : root_(root.GetHandle<RootController>()), income_(income.GetHandle<IncomeController>()) {}

engine::LargeNumber EconomyRootLink::IncomePerSecond() const {
    const IncomeController* income = income_.Get();
    return income != nullptr ? income->IncomePerSecond() : engine::LargeNumber();
}

// Follows root, world and current room in turn; a gap anywhere gives 0, which callers can't tell
// from a room without cells.
int EconomyRootLink::CurrentRoomCellsCount() const {
    const RootController* root = root_.Get();
    const WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
    const GridRoomController* room = world != nullptr ? world->CurrentRoom() : nullptr;
    return room != nullptr ? room->CellsCount() : 0;
}

void EconomyRootLink::UpgradeGrid() {
    if (RootController* root = root_.Get()) root->UpgradeGrid();
}

}  // namespace game
