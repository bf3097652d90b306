/*
 * Turns drag signals into moves, merges or swaps, and animates the dolls that change cell. While a
 * doll is dragged, selectedCells_ holds the cell it would drop on; releasing it tries a free cell
 * first, then a merge, then a swap, and otherwise sends the doll back. The model is changed before
 * an animation starts, so the tweens only catch up with a state that is already settled. Their
 * callbacks hold handles and look the objects up again, because a doll, cell or room may be gone
 * by then.
 */
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/merge/MergedData.h"
#include "field/rooms/GridRoomController.h"
#include "field/signals/UnitSignals.h"
#include "field/units/UnitController.h"
#include "foundation/signals/DataChangedSignals.h"

// The room's half that deals with drags, drops, swaps, moves and merges.
namespace game {

// Being on the free list is not enough: the cell must also be available.
bool GridRoomController::IsCellFree(const CellController& cell) const {
    return cell.Available() && model_.IsOnFreeList(cell);
}

bool GridRoomController::IsCellMergeable(const CellController& cell, const UnitController& dragged,
                                         UnitController** cellUnit) const {
    UnitController* unit = nullptr;
    if (!FindUnitByCell(cell, unit) || unit == &dragged) return false;
    // The occupant is handed out before the remaining tests, so a caller can receive it even when
    // the answer is false.
    if (cellUnit != nullptr) *cellUnit = unit;
    // A doll held by another finger, or on its way to a cell, is no target.
    if (unit->IsDragged() || unit->IsInFlight() || !unit->IsRevealed()) return false;
    return unit->GetMergeable().CanMerge(&dragged.GetMergeable());
}

CellController* GridRoomController::FindNearestCell(engine::Vec2 worldPoint) const {
    // The first cell that qualifies wins, so the result is the nearest one only because the grid
    // sorts its cells by the point.
    for (CellController* cell : grid_->SortForPosition(worldPoint)) {
        if (cell->Available() && !cell->IsInfluenceLost()) return cell;
    }
    return nullptr;
}

CellController* GridRoomController::SelectedCellOf(const UnitController& unit) const {
    for (const auto& [dragged, cell] : selectedCells_) {
        if (dragged.Get() == &unit) return cell.Get();
    }
    return nullptr;
}

void GridRoomController::OnUnitSignal(const UnitSignalData& signal) {
    UnitController* unit = signal.unitRef.Get();
    if (unit == nullptr) return;
    switch (signal.type) {
        case EUnitSignalType::StartDragged: OnDragStarted(*unit); break;
        case EUnitSignalType::Dragged: OnDragged(*unit); break;
        case EUnitSignalType::Moved: OnMoved(*unit); break;
    }
}

void GridRoomController::MarkDrag(UnitController& unit, CellController& selected) {
    // Marks only add highlights and do not remove old ones; OnMoved clears the whole grid before
    // it calls this again for the remaining drags.
    selected.SetSelected(true);
    for (CellController* cell : grid_->LiveCells()) {
        if (IsCellMergeable(*cell, unit)) cell->SetMergeable(true);
    }
}

void GridRoomController::OnDragStarted(UnitController& unit) {
    // A doll picked up on its way to a cell lands there first.
    KillFlight(unit, true);
    const engine::Handle<UnitController> handle = unit.GetHandle<UnitController>();
    // An entry left from an earlier drag must not survive when no cell is found below.
    selectedCells_.erase(handle);
    CellController* nearest = FindNearestCell(unit.Position().XY());
    if (nearest == nullptr) return;
    selectedCells_[handle] = nearest->GetHandle<CellController>();
    MarkDrag(unit, *nearest);
}

void GridRoomController::OnDragged(UnitController& unit) {
    auto found = selectedCells_.find(unit.GetHandle<UnitController>());
    // A doll without an entry had no cell when its drag began, and stays without one until it is
    // picked up again.
    if (found == selectedCells_.end()) return;
    CellController* nearest = FindNearestCell(unit.Position().XY());
    CellController* current = found->second.Get();
    if (nearest == nullptr || nearest == current) return;
    // The new cell is stored before the scan below, so the scan finds the old cell only if another
    // dragged doll still points at it. With two dolls over one cell, moving one away leaves the
    // highlight on.
    found->second = nearest->GetHandle<CellController>();
    if (current != nullptr) {
        bool heldByOther = false;
        for (const auto& [dragged, cell] : selectedCells_) heldByOther = heldByOther || cell.Get() == current;
        if (!heldByOther) current->SetSelected(false);
    }
    nearest->SetSelected(true);
}

void GridRoomController::OnMoved(UnitController& unit) {
    const engine::Handle<UnitController> handle = unit.GetHandle<UnitController>();
    engine::Handle<CellController> selectedHandle;
    if (auto found = selectedCells_.find(handle); found != selectedCells_.end()) {
        // The handle is copied out first, because erasing the entry destroys it. With the entry
        // gone, the loop below re-marks only the other drags.
        selectedHandle = found->second;
        selectedCells_.erase(found);
    }
    grid_->ClearCellsEffects();
    // Other fingers keep their own marks.
    for (const auto& [dragged, cell] : selectedCells_) {
        UnitController* other = dragged.Get();
        CellController* otherCell = cell.Get();
        if (other != nullptr && otherCell != nullptr) MarkDrag(*other, *otherCell);
    }

    CellController* selected = selectedHandle.Get();
    // A doll that left the room's model during the drag skips all three outcomes and only has its
    // position reset.
    if (selected != nullptr && model_.EntryOf(unit) != nullptr) {
        UnitController* occupant = nullptr;
        if (IsCellFree(*selected)) {
            // The doll's old cell is released before the new one is taken, so it does not hold two
            // cells.
            model_.FreeCellOf(unit);
            model_.Place(unit, *selected);
            RaiseRoomDataChanged(true);
            return;
        }
        if (IsCellMergeable(*selected, unit, &occupant)) {
            unit.GetMergeable().Merge(occupant->GetMergeable(), kMoveSeconds, engine::Ease::Linear);
            return;
        }
        // A doll that cannot merge may still trade places, but not while it is dragged, flying or
        // hidden by a merge.
        if (FindUnitByCell(*selected, occupant) && occupant != &unit && !occupant->IsDragged() &&
            !occupant->IsInFlight() && occupant->IsRevealed()) {
            SwapUnits(unit, *occupant);
            return;
        }
    }
    // Reached when there was no selected cell or its occupant could be neither merged nor swapped.
    unit.ResetLocalPosition();
}

void GridRoomController::SwapUnits(UnitController& a, UnitController& b) {
    // Both cells are looked up before either doll is freed, because freeing breaks the link that
    // CellOf relies on.
    CellController* cellA = CellOf(a);
    CellController* cellB = CellOf(b);
    if (cellA == nullptr || cellB == nullptr) return;
    model_.FreeCellOf(a);
    model_.FreeCellOf(b);
    MoveUnitToCell(a, *cellB);
    MoveUnitToCell(b, *cellA);
    RaiseRoomDataChanged(true);
}

void GridRoomController::KillFlight(const UnitController& unit, bool complete) {
    auto found = std::find_if(flights_.begin(), flights_.end(),
                              [&unit](const auto& flight) { return flight.first.Get() == &unit; });
    if (found == flights_.end()) return;
    // The tween is copied and its entry erased before the kill, so callbacks that run during the
    // kill do not find a stale flight.
    engine::Tween tween = found->second;
    flights_.erase(found);
    tween.Kill(complete);
}

void GridRoomController::MoveUnitToCell(UnitController& unit, CellController& cell) {
    // An unfinished flight is cut off without completing, so the doll does not land on its former
    // target first.
    KillFlight(unit, false);
    model_.Assign(unit, cell);
    // The saved field knows the doll's new cell at once; the flight only shows it.
    unit.SetGridPosition(cell.GridCoord);

    const engine::Handle<UnitController> handle = unit.GetHandle<UnitController>();
    const engine::Handle<CellController> target = cell.GetHandle<CellController>();
    const auto land = [handle, target] {
        UnitController* landed = handle.Get();
        CellController* place = target.Get();
        // The landing counts only if the doll still belongs to this cell; one assigned elsewhere
        // in the meantime is left alone.
        if (landed == nullptr || place == nullptr || landed->Parent() != place) return;
        landed->SetLocalPosition(0.0f, 0.0f, place->GridCoord);
        landed->SetLocalScale({1.0f, 1.0f});
    };
    engine::Tween flight = engine::Tweens::Move(unit, cell.Position(), kMoveSeconds);
    // With no active tween the completion callback cannot be relied on, so the doll is put in
    // place directly.
    if (!flight.IsActive()) {
        land();
        return;
    }
    unit.SetInFlight(true);
    // Landing hangs on completion, but the in-flight flag is cleared on kill, so a cancelled
    // flight does not leave the doll barred from merges and swaps.
    flight.OnComplete(land).OnKill([handle] {
        if (UnitController* landed = handle.Get()) landed->SetInFlight(false);
    });
    flights_[handle] = flight;
}

// Replaces two dolls with one of the next node. The checks come first, so a refused merge leaves
// both dolls in the model.
void GridRoomController::OnMerged(const MergedData& merged) {
    UnitController* source = merged.source.Get();
    UnitController* target = merged.destination.Get();
    if (source == nullptr || target == nullptr || source == target || model_.EntryOf(*source) == nullptr ||
        model_.EntryOf(*target) == nullptr) {
        engine::log::Warning("[GridRoomController][Merge] A merge of dolls that are not both in room \"" +
                             Data().node.id + "\" is ignored");
        return;
    }
    const int next = merged.NextNode();
    CellController* targetCell = CellOf(*target);
    if (next < 0 || targetCell == nullptr) {
        engine::log::Error("[GridRoomController][Merge] The doll \"" + source->GetUnitId() +
                           "\" has no next node in its chain; the merge is ignored");
        return;
    }
    // The cell handle is taken while the target still owns the cell; after Forget, CellOf could no
    // longer give it.
    const engine::Handle<CellController> resultCell = targetCell->GetHandle<CellController>();
    const engine::Handle<UnitController> sourceHandle = source->GetHandle<UnitController>();
    const engine::Handle<UnitController> targetHandle = target->GetHandle<UnitController>();

    source->ChangeState(ECharacterState::Merge);
    target->ChangeState(ECharacterState::Merge);
    // Both leave the room's tables and saved list now, and the result takes
    // the target's cell now: a save taken during the flight holds the result.
    Forget(*source);
    // The target has to let go of its cell before the spawn, which rejects a named cell that is
    // not on the free list.
    Forget(*target);
    // The node index counts from the room's start level: with start level 5 and next node 3, the
    // result has level 8. It is spawned unrevealed, which also keeps it from being a merge or swap
    // target until the flight ends.
    const engine::Handle<UnitController> result =
        Spawn(SpawnUnitContext(StartLevel() + next, resultCell, EBoxType::None, false), false);
    if (ExistFreeCell()) RaiseSpawnMaxReleased();

    ++mergesInFlight_;
    const engine::Handle<GridRoomController> room = self_;
    // The two merged dolls are already out of the model, so they only need destroying here. The
    // room itself is held by handle, since it may be gone before the flight ends.
    const auto finish = [room, sourceHandle, targetHandle, result] {
        if (UnitController* unit = sourceHandle.Get()) unit->Destroy();
        if (UnitController* unit = targetHandle.Get()) unit->Destroy();
        if (UnitController* unit = result.Get()) unit->SetRevealed(true);
        if (GridRoomController* owner = room.Get()) --owner->mergesInFlight_;
    };
    engine::Tween flight = engine::Tweens::Move(*source, target->Position(), merged.duration);
    if (!flight.IsActive()) {
        finish();
        return;
    }
    // The clean-up is tied to the kill, so a flight cut short still destroys both dolls, reveals
    // the result and lowers the counter.
    flight.SetEase(merged.easing).OnKill(finish);
}

}  // namespace game
