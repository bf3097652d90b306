#pragma once

#include "foundation/geometry/Int2.h"

#include <optional>
#include <vector>

namespace game {

// The merge grid as the gods' skills act on it: the room kept when loading
// completed, for Influence's free cells, and the current room, for Favor.
class IGodGrid {
public:
    virtual ~IGodGrid() = default;

    // Keeps the grid of the current room; later cell searches use it.
    virtual void KeepCurrentGrid() = 0;
    // A random coordinate of the kept grid that no god has blessed; none when every cell is taken.
    virtual std::optional<Int2> GetRandomNotOwnedCell() const = 0;
    // The coordinates of the kept grid's cells, in cell order; empty without a grid.
    virtual std::vector<Int2> CellCoordinates() const = 0;
    // Adds one level to the current room's grid.
    virtual void UpgradeGrid() = 0;
    // Removes that many levels from the current room's grid and lays the room out again.
    virtual void RemoveGridLevels(int count) = 0;
};

}  // namespace game
