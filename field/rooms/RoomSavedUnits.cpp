/*
 * Turns a room's saved doll list into dolls that can be built, repairing the saved records in
 * place. A first pass drops dolls that do not fit the chain or tables, corrects values and lets
 * each remaining doll claim its saved cell; a second pass gives spare cells to those left without
 * one. The saved list is then cut down to the kept records and the result is read off it, so both
 * agree in content and order.
 */
#include "field/rooms/RoomSavedUnits.h"

#include <algorithm>
#include <set>
#include <string>

#include "data/resources/ResourceDatabase.h"
#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/MergeNodeDatabase.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/rooms/RoomData.h"
#include "field/rooms/RoomName.h"
#include "field/units/BoxTypes.h"

namespace game {

namespace {
// A saved value the room could not take as it was: reported as a repair of
// the save being read, when one is.
void InitError(const std::string& message) { engine::json::ReportRepair(engine::log::Level::Error, message); }
// Warnings are for values corrected in place; dropping or moving a doll goes through InitError.
void InitWarning(const std::string& message) { engine::json::ReportRepair(engine::log::Level::Warning, message); }
}  // namespace

RoomSavedUnits RoomSavedUnits::Check(RoomData& data, const MergeChainVo* chain, const MergeNodeDatabase& nodes,
                                     const ResourceDatabase* resources, const GridController& grid) {
    const std::string room = RoomName(data);
    std::vector<Kept> kept;
    std::vector<Kept> homeless;
    std::set<Int2> taken;

    // The list itself does not change during this loop: a dropped doll is just not added to kept
    // or homeless, and KeepIf removes its record later.
    for (const std::shared_ptr<UnitData>& saved : data.units.Items()) {
        if (!saved) continue;
        UnitData& unit = *saved;
        const std::string& id = unit.data.id;
        const MergeNodeVo* node = nodes.GetNodeById(unit.data.mergeNodeId);
        if (node == nullptr || chain == nullptr) {
            InitError("[GridRoomController][Init] Saved doll \"" + id + "\" of room \"" + room +
                      "\" has no merge node \"" + unit.data.mergeNodeId + "\"; it is dropped");
            continue;
        }
        const auto index = std::find(chain->nodes.begin(), chain->nodes.end(), node->id);
        if (index == chain->nodes.end()) {
            InitError("[GridRoomController][Init] Saved doll \"" + id + "\" is not of the chain \"" + chain->id +
                      "\" of room \"" + room + "\"; it is dropped");
            continue;
        }
        // With no resources or an empty template table this check is skipped, so missing tables do
        // not cost the room its dolls.
        if (resources != nullptr && !resources->unitTemplates.empty() && resources->GetUnitById(id) == nullptr) {
            InitError("[GridRoomController][Init] Saved doll \"" + id + "\" of room \"" + room +
                      "\" has no template; it is dropped");
            continue;
        }
        // A node's place in the chain gives the level: with startLevel 10, the third node has
        // index 2 and level 12.
        const int level = data.startLevel + static_cast<int>(index - chain->nodes.begin());
        if (unit.level != level) {
            InitWarning("[GridRoomController][Init] Saved doll \"" + id + "\" has level " + std::to_string(unit.level) +
                        "; its node is level " + std::to_string(level));
            unit.level = level;
        }
        if (!BoxTypes::IsKnown(unit.boxType)) {
            InitWarning("[GridRoomController][Init] Saved doll \"" + id + "\" has the unknown box kind " +
                        std::to_string(static_cast<int>(unit.boxType)));
            unit.boxType = unit.state == ECharacterState::InBox ? EBoxType::Common : EBoxType::None;
        }
        if (unit.state != ECharacterState::InBox && unit.state != ECharacterState::Idle) {
            InitWarning("[GridRoomController][Init] Saved doll \"" + id + "\" was saved in state " +
                        std::to_string(static_cast<int>(unit.state)) + "; it is opened");
            unit.state = ECharacterState::Idle;
        }
        CellController* cell = grid.FindCellByPosition(unit.gridPosition);
        // When two dolls name one cell, the earlier in the saved order keeps it.
        if (cell == nullptr || taken.contains(unit.gridPosition)) {
            homeless.push_back({saved, node});
            continue;
        }
        taken.insert(unit.gridPosition);
        kept.push_back({saved, node});
    }

    // Spare cells are gathered only after the whole list has made its claims. If dolls A and B
    // both name cell 1 and C names cell 2, C still keeps cell 2 and B gets one of the others.
    std::vector<CellController*> spare;
    for (CellController* cell : grid.LiveCells()) {
        if (!taken.contains(cell->GridCoord)) spare.push_back(cell);
    }
    std::size_t nextSpare = 0;
    for (Kept& pending : homeless) {
        UnitData& unit = *pending.data;
        // The reason is worked out while gridPosition still holds the saved place; it is
        // overwritten below.
        const std::string why = grid.FindCellByPosition(unit.gridPosition) == nullptr ? "has no cell" : "shares its cell";
        if (nextSpare >= spare.size()) {
            InitError("[GridRoomController][Init] Saved doll \"" + unit.data.id + "\" at " +
                      unit.gridPosition.ToString() + " of room \"" + room + "\" " + why +
                      " and no cell is free; it is dropped");
            continue;
        }
        CellController* cell = spare[nextSpare++];
        InitError("[GridRoomController][Init] Saved doll \"" + unit.data.id + "\" at " + unit.gridPosition.ToString() +
                  " of room \"" + room + "\" " + why + "; it is moved to " + cell->GridCoord.ToString());
        unit.gridPosition = cell->GridCoord;
        // Marking the cell keeps it out of freeCells at the end.
        taken.insert(cell->GridCoord);
        kept.push_back(pending);
    }

    // The saved list keeps its spawn order, minus the dropped dolls.
    std::set<const UnitData*> keptRecords;
    for (const Kept& pending : kept) keptRecords.insert(pending.data.get());
    data.units.KeepIf([&keptRecords](const UnitData& unit) { return keptRecords.contains(&unit); });

    RoomSavedUnits result;
    // Moved dolls sit at the end of kept, so the saved list gives the order: if B moved, kept A,
    // C, B becomes A, B, C. Following found relies on KeepIf having left only kept records.
    for (const std::shared_ptr<UnitData>& saved : data.units.Items()) {
        const auto found =
            std::find_if(kept.begin(), kept.end(), [&saved](const Kept& pending) { return pending.data == saved; });
        result.units.push_back(*found);
    }
    for (CellController* cell : grid.LiveCells()) {
        if (!taken.contains(cell->GridCoord)) result.freeCells.push_back(cell);
    }
    return result;
}

}  // namespace game
