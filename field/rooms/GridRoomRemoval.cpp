/*
 * Takes dolls out of a room and reacts when one comes out of its box. Forget detaches a doll from
 * flights, drags and the model but leaves the object alive, which a merge needs for its animation;
 * RemoveUnit adds the idle-income list and destroys the doll. The public removals build on
 * RemoveUnit and then announce free space and changed data. Unboxing records the first opening of
 * a kind and, in a full room, tries to create a pair.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "engine/signal/SignalBus.h"
#include "field/analytics/NewMaxMergedSignal.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/signals/UnitOpenedSignal.h"
#include "field/units/UnitController.h"
#include "foundation/analytics/AnalyticsSignal.h"

// Dolls leaving the room (deleted, vanished, sacrificed) and the first
// opening of a doll kind.
namespace game {

void GridRoomController::Forget(UnitController& unit) {
    KillFlight(unit, false);
    selectedCells_.erase(unit.GetHandle<UnitController>());
    model_.Forget(unit);
}

void GridRoomController::RemoveUnit(UnitController& unit) {
    const engine::Handle<UnitController> handle = unit.GetHandle<UnitController>();
    idleIncomeUnits_.erase(std::remove(idleIncomeUnits_.begin(), idleIncomeUnits_.end(), handle),
                           idleIncomeUnits_.end());
    Forget(unit);
    unit.Destroy();
}

void GridRoomController::DeleteUnit(UnitController& unit) {
    if (model_.EntryOf(unit) == nullptr) return;
    // Read before the removal, because the doll is destroyed by the time the flag is used.
    const bool allocated = unit.IsHasAllocatedCell();
    RemoveUnit(unit);
    // A doll that brought its own cell takes one away again. It is already gone here, so its own
    // cell can receive the doll evicted from the last cell.
    if (allocated) DowngradeGrid();
    if (ExistFreeCell()) RaiseSpawnMaxReleased();
    RaiseRoomDataChanged(true);
}

void GridRoomController::OnUnitDisappeared(UnitController& unit) {
    DeleteUnit(unit);
    if (!ExistFreeCell()) TryMakeMergebleUnit();
}

void GridRoomController::OnUnitSacrifice(const std::string& unitId) {
    UnitController* unit = GetUnitById(unitId);
    if (unit == nullptr || !unit->IsAvailable()) return;
    RemoveUnit(*unit);
    RaiseSpawnMaxReleased();
    RaiseRoomDataChanged(true);
}

void GridRoomController::OnUnitUnboxed(UnitController& unit) {
    const std::string& id = unit.GetUnitId();
    if (!progress_->IsUnitOpened(id) && chain_ != nullptr) {
        std::vector<const UnitVo*> rows;
        for (const std::string& node : chain_->nodes) {
            // Nodes without a doll row are skipped, so the list may be shorter than the chain.
            if (const UnitVo* row = unitTable_->GetNodeByMergeId(node)) rows.push_back(row);
        }
        // Progress is updated before the signals go out, so listeners already see the kind as
        // opened.
        progress_->OpenUnit(id);
        bus_->Fire<AnalyticsSignal>(NewMaxMergedSignal(unit.GetLevel(), EAnalyticSystem::All));
        bus_->Fire(UnitOpenedSignal(unitTable_->GetNodeById(id), std::move(rows)));
    }
    if (!ExistFreeCell()) TryMakeMergebleUnit();
}

}  // namespace game
