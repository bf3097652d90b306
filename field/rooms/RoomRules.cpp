/*
 * Answers a room's questions by scanning the model's entries and free cells, without writing to
 * either. The doll searches share IsCounted, which decides whether a closed offer box takes part,
 * and skip entries whose handle resolves to null. Null or false is the normal answer when nothing
 * fits.
 */
#include "field/rooms/RoomRules.h"

#include <set>
#include <vector>

#include "engine/random/Random.h"
#include "field/grid/CellController.h"
#include "field/grid/GridController.h"
#include "field/rooms/RoomModel.h"
#include "field/units/BoxTypes.h"
#include "field/units/UnitController.h"

namespace game::RoomRules {

bool IsCounted(const UnitController& unit, bool includeOfferBoxes) {
    // Only the closed state hides an offer box; once it leaves InBox it counts like other dolls.
    if (!includeOfferBoxes && unit.IsOfferBox() && unit.IsState(ECharacterState::InBox)) return false;
    return true;
}

bool IsReplaceable(const UnitController& unit) { return !unit.IsInFlight() && !unit.IsDragged() && unit.IsRevealed(); }

bool HasEqualPair(const RoomModel& model) {
    std::set<int> levels;
    for (const RoomModel::Entry& entry : model.Entries()) {
        const UnitController* unit = entry.unit.Get();
        if (unit == nullptr || !IsCounted(*unit, false)) continue;
        // The insert reports false for a level already in the set: levels 3, 5, 3 stop at the
        // third doll.
        if (!levels.insert(unit->GetLevel()).second) return true;
    }
    return false;
}

UnitController* FindLowest(const RoomModel& model, std::optional<int> minLevel, bool includeOfferBoxes) {
    UnitController* lowest = nullptr;
    for (const RoomModel::Entry& entry : model.Entries()) {
        UnitController* unit = entry.unit.Get();
        if (unit == nullptr || !IsCounted(*unit, includeOfferBoxes)) continue;
        if (minLevel && unit->GetLevel() < *minLevel) continue;
        // The strict comparison keeps the earlier doll on a tie: of levels 7, 5, 5 the first 5
        // wins, and with minLevel 6 the 7 does.
        if (lowest == nullptr || unit->GetLevel() < lowest->GetLevel()) lowest = unit;
    }
    return lowest;
}

UnitController* FindLowestReplaceable(const RoomModel& model) {
    UnitController* lowest = nullptr;
    for (const RoomModel::Entry& entry : model.Entries()) {
        UnitController* unit = entry.unit.Get();
        if (unit == nullptr || !IsCounted(*unit, false) || !IsReplaceable(*unit)) continue;
        if (lowest == nullptr || unit->GetLevel() < lowest->GetLevel()) lowest = unit;
    }
    return lowest;
}

CellController* ChooseSpawnCell(const RoomModel& model, EBoxType kind, engine::IRandom& random) {
    std::vector<CellController*> free = model.FreeCells();
    // Offer boxes keep off the cells under a god's influence.
    if (BoxTypes::IsOfferBoxType(kind)) {
        std::erase_if(free, [](const CellController* cell) { return cell->IsInfluence(); });
    }
    if (free.empty()) return nullptr;
    // Range must leave out its upper bound here: three cells need an index of 0, 1 or 2.
    return free[static_cast<std::size_t>(random.Range(0, static_cast<int>(free.size())))];
}

CellController* FindCellForEvicted(const RoomModel& model, const GridController& grid, const UnitController& unit,
                                   const CellController& last) {
    if (!model.ExistFreeCell()) return nullptr;
    for (CellController* cell : grid.SortForPosition(unit.Position().XY())) {
        // The last cell may itself be on the free list, so it is ruled out by address; if it is
        // the only free one, the result is null.
        if (cell != &last && model.IsOnFreeList(*cell)) return cell;
    }
    return nullptr;
}

}  // namespace game::RoomRules
