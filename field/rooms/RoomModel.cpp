/*
 * Keeps a room's dolls, their cells and its free cells in step. A doll enters through Add, takes a
 * cell through Assign or Place, gives it back through FreeCellOf and leaves through Forget.
 * Entries and the free list hold handles, so a lookup has to resolve each one and allow for null.
 * SetData has to come before Data or Forget, which follow the record pointer.
 */
#include "field/rooms/RoomModel.h"

#include <algorithm>

#include "field/grid/CellController.h"
#include "field/units/UnitController.h"

namespace game {

RoomModel::RoomModel() = default;

RoomModel::~RoomModel() = default;

void RoomModel::SetData(std::shared_ptr<RoomData> data) {
    // A null record is replaced by a fresh one, so data_ is set after this call whatever came in.
    data_ = data ? std::move(data) : std::make_shared<RoomData>();
}

void RoomModel::Clear() {
    entries_.clear();
    owned_.clear();
    freeCells_.clear();
}

// The record is not put on the saved list here. Until the doll takes a cell, CellsCount includes
// one extra: with 4 free cells and no dolls it gives 5 after Add, and 4 again after Assign.
void RoomModel::Add(UnitController& unit, std::shared_ptr<UnitData> data) {
    entries_.push_back({unit.GetHandle<UnitController>(), std::move(data), {}});
    owned_.insert(entries_.back().unit);
}

// The doll's former cell is not freed here: a doll that moves needs FreeCellOf first, or its old
// cell ends up neither held nor free.
void RoomModel::Assign(UnitController& unit, CellController& cell) {
    DropCell(cell.GetHandle<CellController>());
    if (Entry* entry = EntryOf(unit)) entry->cell = cell.GetHandle<CellController>();
    if (unit.Parent() != &cell) unit.SetParent(&cell);
}

void RoomModel::Place(UnitController& unit, CellController& cell) {
    Assign(unit, cell);
    // Assign has set the parent by now, so these local values are measured from the new cell.
    unit.SetLocalPosition(0.0f, 0.0f, cell.GridCoord);
    unit.SetLocalScale({1.0f, 1.0f});
}

void RoomModel::FreeCellOf(const UnitController& unit) {
    Entry* entry = EntryOf(unit);
    if (entry == nullptr) return;
    if (CellController* cell = entry->cell.Get()) FreeCell(*cell);
    entry->cell = {};
}

void RoomModel::FreeCell(CellController& cell) {
    const engine::Handle<CellController> handle = cell.GetHandle<CellController>();
    // A second copy would raise CellsCount and give the cell two chances in a random choice.
    if (std::find(freeCells_.begin(), freeCells_.end(), handle) == freeCells_.end()) freeCells_.push_back(handle);
}

void RoomModel::DropCell(const engine::Handle<CellController>& cell) {
    freeCells_.erase(std::remove(freeCells_.begin(), freeCells_.end(), cell), freeCells_.end());
}

void RoomModel::Forget(UnitController& unit) {
    const engine::Handle<UnitController> handle = unit.GetHandle<UnitController>();
    data_->units.Remove(&unit.Data());
    // The cell is looked up through the doll's entry, so it has to be freed before the entry is
    // erased.
    FreeCellOf(unit);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&unit](const Entry& entry) { return entry.unit.Get() == &unit; }),
                   entries_.end());
    owned_.erase(handle);
}

// The result points into the entries vector, so it must not be kept across Add, Forget or Clear.
RoomModel::Entry* RoomModel::EntryOf(const UnitController& unit) {
    for (Entry& entry : entries_) {
        if (entry.unit.Get() == &unit) return &entry;
    }
    return nullptr;
}

const RoomModel::Entry* RoomModel::EntryOf(const UnitController& unit) const {
    for (const Entry& entry : entries_) {
        if (entry.unit.Get() == &unit) return &entry;
    }
    return nullptr;
}

CellController* RoomModel::CellOf(const UnitController& unit) const {
    const Entry* entry = EntryOf(unit);
    return entry != nullptr ? entry->cell.Get() : nullptr;
}

bool RoomModel::FindUnitByCell(const CellController& cell, UnitController*& unit) const {
    for (const Entry& entry : entries_) {
        if (entry.cell.Get() == &cell) {
            // The first entry with this cell settles the answer, even when its doll is gone: the
            // result is then null and false.
            unit = entry.unit.Get();
            return unit != nullptr;
        }
    }
    unit = nullptr;
    return false;
}

bool RoomModel::IsOnFreeList(const CellController& cell) const {
    for (const auto& handle : freeCells_) {
        if (handle.Get() == &cell) return true;
    }
    return false;
}

std::vector<CellController*> RoomModel::FreeCells() const {
    std::vector<CellController*> cells;
    cells.reserve(freeCells_.size());
    for (const auto& handle : freeCells_) {
        if (CellController* cell = handle.Get()) cells.push_back(cell);
    }
    return cells;
}

std::vector<UnitController*> RoomModel::UnitsOnFiled() const {
    std::vector<UnitController*> units;
    units.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        if (UnitController* unit = entry.unit.Get()) units.push_back(unit);
    }
    return units;
}

UnitController* RoomModel::GetUnitById(std::string_view unitId) const {
    for (const Entry& entry : entries_) {
        UnitController* unit = entry.unit.Get();
        if (unit != nullptr && unit->GetUnitId() == unitId) return unit;
    }
    return nullptr;
}

std::vector<UnitController*> RoomModel::GetUnitsByMinLevel(int minLevel) const {
    std::vector<UnitController*> found;
    for (UnitController* unit : UnitsOnFiled()) {
        if (unit->GetLevel() >= minLevel) found.push_back(unit);
    }
    return found;
}

UnitController* RoomModel::GetUnitByCellCoords(Int2 coord) const {
    for (const Entry& entry : entries_) {
        const CellController* cell = entry.cell.Get();
        if (cell != nullptr && cell->GridCoord == coord) return entry.unit.Get();
    }
    return nullptr;
}

bool RoomModel::IsAnyUnitDragged() const {
    for (const Entry& entry : entries_) {
        const UnitController* unit = entry.unit.Get();
        if (unit != nullptr && unit->IsDragged()) return true;
    }
    return false;
}

}  // namespace game
