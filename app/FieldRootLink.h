#pragma once

#include "economy/links/IRootController.h"
#include "engine/core/Handle.h"
#include "field/services/IIncomeReader.h"
#include "field/world/RootController.h"

namespace app {

// The field's root as the economy sees it: the income the field reports,
// and the grid of the room on screen.
class FieldRootLink final : public game::IRootController {
public:
    FieldRootLink(game::RootController& root, game::IIncomeReader& income)
        : root_(root.GetHandle<game::RootController>()), income_(&income) {}

    engine::LargeNumber IncomePerSecond() const override { return income_->IncomePerSecond(); }

    // 0 while no room is on screen.
    int CurrentRoomCellsCount() const override {
        const game::GridRoomController* room = CurrentRoom();
        return room != nullptr ? room->CellsCount() : 0;
    }

    void UpgradeGrid() override {
        if (game::RootController* root = root_.Get()) root->UpgradeGrid();
    }

private:
    game::GridRoomController* CurrentRoom() const {
        const game::RootController* root = root_.Get();
        const game::WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
        return world != nullptr ? world->CurrentRoom() : nullptr;
    }

    engine::Handle<game::RootController> root_;
    game::IIncomeReader* income_;
};

}  // namespace app
