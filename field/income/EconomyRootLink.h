#pragma once

#include "economy/links/IRootController.h"
#include "engine/core/Handle.h"
#include "field/income/IncomeController.h"

namespace game {

class RootController;

// The field's root as the economy sees it: the income of the idle dolls,
// the cells of the room on screen and one more cell for it.
class EconomyRootLink final : public IRootController {
public:
    // Follows the root and the income controller while they live.
    EconomyRootLink(RootController& root, IncomeController& income);

    // Nothing once the income controller is gone.
    engine::LargeNumber IncomePerSecond() const override;
    // 0 while no room is on screen.
    int CurrentRoomCellsCount() const override;
    // Adds a cell to the room on screen.
    void UpgradeGrid() override;

private:
    engine::Handle<RootController> root_;
    engine::Handle<IncomeController> income_;
};

}  // namespace game
