#pragma once

#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "field/rooms/RoomData.h"
#include "foundation/signals/SignalBase.h"

namespace game {

class CellController;
class UnitController;

// The tables of one room: which doll sits in which cell, which cells are
// free, and the room's saved record with its list of dolls. A cell is either
// held by one doll or free; a doll without a cell (a merge in flight, a doll
// being replaced) is no longer in the tables.
class RoomModel {
public:
    // One doll of the room, its saved record and the cell that holds it.
    struct Entry {
        engine::Handle<UnitController> unit;
        std::shared_ptr<UnitData> data;
        engine::Handle<CellController> cell;
    };
    using UnitSet = std::set<engine::Handle<UnitController>, HandleOwnerLess>;

    RoomModel();
    ~RoomModel();

    // Takes the room's saved record (a new one when none is given).
    void SetData(std::shared_ptr<RoomData> data);
    RoomData& Data() { return *data_; }
    const RoomData& Data() const { return *data_; }
    const std::shared_ptr<RoomData>& SharedData() const { return data_; }
    bool HasData() const { return data_ != nullptr; }

    // Forgets every doll and every free cell; the saved list stays.
    void Clear();
    // Takes a new doll of the room, with its saved record, not yet in a cell.
    void Add(UnitController& unit, std::shared_ptr<UnitData> data);
    // Puts a doll into a cell: the cell leaves the free list, the doll
    // becomes its child, centred at scale 1.
    void Place(UnitController& unit, CellController& cell);
    // Records that a doll holds a cell and makes it the cell's child, where
    // it stands now (a flight shows the way).
    void Assign(UnitController& unit, CellController& cell);
    // The doll's cell becomes free; the doll holds none.
    void FreeCellOf(const UnitController& unit);
    // Puts a cell at the end of the free list, once.
    void FreeCell(CellController& cell);
    // Drops a cell from the free list (a doll took it, or it left the grid).
    void DropCell(const engine::Handle<CellController>& cell);
    // Takes a doll out of the tables and its record out of the saved list.
    void Forget(UnitController& unit);

    // The doll's entry, or null when the doll is not of the room.
    Entry* EntryOf(const UnitController& unit);
    const Entry* EntryOf(const UnitController& unit) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    // The dolls of the room, for signals meant for them.
    const UnitSet& Owned() const { return owned_; }
    bool Owns(const engine::Handle<UnitController>& unit) const { return owned_.contains(unit); }

    // The cell holding a doll of the room, or null.
    CellController* CellOf(const UnitController& unit) const;
    // The doll in a cell (first in the room's order), or false.
    bool FindUnitByCell(const CellController& cell, UnitController*& unit) const;
    // The cell is on the free list.
    bool IsOnFreeList(const CellController& cell) const;
    bool ExistFreeCell() const { return !freeCells_.empty(); }
    // The free cells, in the order they became free.
    std::vector<CellController*> FreeCells() const;
    // Occupied and free cells.
    int CellsCount() const { return static_cast<int>(entries_.size() + freeCells_.size()); }

    // The room's dolls in spawn order (merging dolls have left).
    std::vector<UnitController*> UnitsOnFiled() const;
    // Calls the function with each doll of the room, without making a list.
    template <class F>
    void ForEachUnit(F&& function) const {
        for (const Entry& entry : entries_) {
            if (UnitController* unit = entry.unit.Get()) function(*unit);
        }
    }
    // The first doll whose unit id is the given one, or null.
    UnitController* GetUnitById(std::string_view unitId) const;
    // The dolls of at least that level, in any state.
    std::vector<UnitController*> GetUnitsByMinLevel(int minLevel) const;
    // The doll whose cell has that coordinate, or null.
    UnitController* GetUnitByCellCoords(Int2 coord) const;
    // Some doll of the room is held by a finger.
    bool IsAnyUnitDragged() const;

private:
    std::shared_ptr<RoomData> data_;
    std::vector<Entry> entries_;
    UnitSet owned_;
    std::vector<engine::Handle<CellController>> freeCells_;
};

}  // namespace game
