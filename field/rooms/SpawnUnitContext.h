#pragma once

#include "engine/core/Handle.h"
#include "field/units/EBoxType.h"

namespace game {

class CellController;

// One spawn request: the doll's world level, the cell to put it in (none
// lets the room choose a free cell), the kind of box, and whether a new grid
// cell is asked for.
struct SpawnUnitContext {
    int level = 0;
    engine::Handle<CellController> cellToSpawnIn;
    EBoxType boxType = EBoxType::None;
    bool isAllocateCell = false;

    SpawnUnitContext() = default;
    SpawnUnitContext(int levelValue, engine::Handle<CellController> cell, EBoxType box, bool allocateCell)
        : level(levelValue), cellToSpawnIn(std::move(cell)), boxType(box), isAllocateCell(allocateCell) {}
};

}  // namespace game
