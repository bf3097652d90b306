/*
 * Creates dolls in a room and keeps a full room playable. Spawn checks the chain and level, picks
 * a cell, resolves the table rows, and only then builds the doll and enters it in the model and
 * the saved list. When that fills the room, it tries to replace a low doll so that two equal ones
 * exist. Replacing goes back through removal and spawning in the same cell, so a spawn can lead to
 * one more spawn.
 */
#include <algorithm>

#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/RoomName.h"
#include "field/rooms/RoomRules.h"
#include "field/signals/RoomSignals.h"
#include "field/signals/UnitSignals.h"
#include "field/units/BoxTypes.h"
#include "field/units/UnitController.h"

// The room's spawns: a new doll in a free, named or new cell, and the rules
// of the full room that replace a doll so that an equal pair exists.
namespace game {

engine::Handle<UnitController> GridRoomController::SpawnUnit(const SpawnUnitContext& context) {
    return Spawn(context, true);
}

CellController* GridRoomController::CellForSpawn(EBoxType kind, bool grow) {
    // The choice among existing cells is made first and serves as the fallback if the grid does
    // not grow after all.
    CellController* cell = RoomRules::ChooseSpawnCell(model_, kind, *random_);
    if (grow) {
        if (CellController* added = AddCell()) cell = added;
    }
    return cell;
}

// Returns an empty handle when the doll cannot be made. Callers pass revealed as false only for a
// merge result, which stays hidden until the merging dolls have met.
engine::Handle<UnitController> GridRoomController::Spawn(const SpawnUnitContext& context, bool revealed) {
    if (!model_.HasData() || chain_ == nullptr || chain_->nodes.empty()) {
        engine::log::Error("[GridRoomController][SpawnUnit] The room has no chain; no doll of level " +
                           std::to_string(context.level) + " is made");
        return {};
    }
    RoomData& room = model_.Data();
    const std::string name = RoomName(room);
    int level = context.level;
    const int first = room.startLevel;
    // The range includes both ends: start level 4 with 3 nodes allows 4 to 6, so a request for 9
    // is clamped to 6.
    const int last = room.startLevel + static_cast<int>(chain_->nodes.size()) - 1;
    if (level < first || level > last) {
        const int clamped = std::clamp(level, first, last);
        engine::log::Warning("[GridRoomController][SpawnUnit] Level " + std::to_string(level) +
                             " is outside room \"" + name + "\" (" + std::to_string(first) + " to " +
                             std::to_string(last) + "); a doll of level " + std::to_string(clamped) + " is made");
        level = clamped;
    }
    // An unknown box type becomes a common box rather than failing the spawn.
    const EBoxType kind = BoxTypes::IsKnown(context.boxType) ? context.boxType : EBoxType::Common;
    CellController* cell = context.cellToSpawnIn.Get();
    // A doll put into a named cell takes that cell and no new one.
    const bool grow =
        cell == nullptr && (context.isAllocateCell || BoxTypes::IsAllocateCellType(kind)) && grid_->CanUpgradeGrid();

    if (cell != nullptr) {
        // A named cell must already be free; whoever wants to reuse an occupied one has to remove
        // its doll first, as Replace and OnMerged do.
        if (!model_.IsOnFreeList(*cell)) {
            engine::log::Error("[GridRoomController][SpawnUnit] The cell " + cell->GridCoord.ToString() + " of room \"" +
                               name + "\" is not free; no doll of level " + std::to_string(level) + " is made");
            return {};
        }
    } else {
        cell = CellForSpawn(kind, grow);
    }
    if (cell == nullptr) {
        engine::log::Error("[GridRoomController][SpawnUnit] Room \"" + name + "\" has no free cell for a doll of level " +
                           std::to_string(level) + "; it is not spawned");
        return {};
    }

    // The clamped level minus the first level is a valid index: level 6 in a room starting at 4
    // reads node 2.
    const std::string& nodeId = chain_->nodes[static_cast<std::size_t>(level - first)];
    const MergeNodeVo* node = mergeNodes_->GetNodeById(nodeId);
    const UnitVo* row = unitTable_->GetNodeByMergeId(nodeId);
    if (node == nullptr || row == nullptr) {
        engine::log::Error("[GridRoomController][SpawnUnit] The node \"" + nodeId +
                           "\" has no merge node or no doll; no doll is made");
        return {};
    }

    auto data = std::make_shared<UnitData>();
    data->data = *row;
    data->state = kind == EBoxType::None ? ECharacterState::Idle : ECharacterState::InBox;
    data->boxType = kind;
    data->isOfferBox = BoxTypes::IsOfferBoxType(kind);
    // Records that a new cell was meant for this doll, which is what later makes DeleteUnit shrink
    // the grid.
    data->isHasAllocatedCell = grow;
    data->level = level;
    data->gridPosition = cell->GridCoord;

    UnitController* unit =
        MakeUnit(data, *node, BoxTypes::IsTimerType(kind), BoxTypes::GetBoxTimerSeconds(kind, remote_), revealed);
    // The doll must be known to the model before it is placed. The same record then goes into the
    // saved list, so later changes to the doll show up in the save.
    model_.Add(*unit, data);
    model_.Place(*unit, *cell);
    room.units.Add(data);
    const engine::Handle<UnitController> handle = unit->GetHandle<UnitController>();

    effects_.UnitSpawned(*unit);
    bus_->Fire(UnitCreatedSignal(UnitCreatedData(data.get(), chain_, kind != EBoxType::None, data->level), self_));
    effects_.LevelSpawned(level);
    // Checked only after the doll is placed, since this spawn may have used the last free cell.
    // The follow-up may remove this very doll, which is why a handle is returned and not a
    // pointer.
    if (!ExistFreeCell()) {
        RaiseSpawnMaxReached(level);
        TryMakeMergebleUnit();
    }
    RaiseRoomDataChanged(kind == EBoxType::None);
    return handle;
}

// --- The full room ----------------------------------------------------------

bool GridRoomController::IsHasMergebleUnit() const { return RoomRules::HasEqualPair(model_); }

UnitController* GridRoomController::FindMinimalLevelUnit(std::optional<int> minLevel, bool includeOfferBoxes) const {
    return RoomRules::FindLowest(model_, minLevel, includeOfferBoxes);
}

// Raises the lowest replaceable doll to the next level found above it. With dolls of levels 2, 4
// and 5, the 2 is replaced by a 4 and now matches the other 4. Spawning the replacement can call
// this method again; the check for an existing pair then ends the chain.
bool GridRoomController::TryMakeMergebleUnit() {
    if (IsHasMergebleUnit()) return false;
    UnitController* lowest = RoomRules::FindLowestReplaceable(model_);
    if (lowest == nullptr) return false;
    UnitController* next = FindMinimalLevelUnit(lowest->GetLevel() + 1, false);
    if (next == nullptr) return false;
    Replace(*lowest, next->GetLevel());
    return true;
}

bool GridRoomController::TrySpawnOrUpgradeUnit(const SpawnUnitContext& context) {
    if (ExistFreeCell()) {
        SpawnUnit(context);
        return true;
    }
    UnitController* lowest = RoomRules::FindLowestReplaceable(model_);
    // In a full room only a real gain counts: a lowest doll of level 3 gives way to level 5, but
    // not to level 3.
    if (lowest == nullptr || lowest->GetLevel() >= context.level) return false;
    Replace(*lowest, context.level, context.boxType);
    return true;
}

bool GridRoomController::CanUpgradeUnitTo(int level) const {
    // Uses the same test as the full-room branch of TrySpawnOrUpgradeUnit, so keep the two in
    // step.
    const UnitController* lowest = RoomRules::FindLowestReplaceable(model_);
    return lowest != nullptr && lowest->GetLevel() < level;
}

void GridRoomController::Replace(UnitController& unit, int level, std::optional<EBoxType> kind) {
    // An explicit box type wins. Otherwise a doll still in its box is replaced by one in the same
    // kind of box, and an opened doll by an opened one.
    const EBoxType box = kind ? *kind : (unit.IsState(ECharacterState::InBox) ? unit.GetBoxType() : EBoxType::None);
    CellController* cell = CellOf(unit);
    if (cell == nullptr) return;
    // The place is kept as a handle before the removal, because afterwards the doll can no longer
    // lead to its cell.
    const engine::Handle<CellController> place = cell->GetHandle<CellController>();
    RemoveUnit(unit);
    // Passing the cell and no allocation keeps the replacement from growing the grid, even if its
    // box type normally brings a cell.
    SpawnUnit(SpawnUnitContext(level, place, box, false));
}

}  // namespace game
