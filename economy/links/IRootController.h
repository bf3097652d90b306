#pragma once

#include "engine/bignum/LargeNumber.h"

namespace game {

// What the economy needs of the merge field's root: the income of the idle
// dolls, the current room's cell count, and one more cell for it.
class IRootController {
public:
    virtual ~IRootController() = default;
    // The gold per second of the idle dolls now.
    virtual engine::LargeNumber IncomePerSecond() const = 0;
    // The number of cells of the room on screen.
    virtual int CurrentRoomCellsCount() const = 0;
    // Adds one cell to the grid of the room on screen.
    virtual void UpgradeGrid() = 0;
};

}  // namespace game
