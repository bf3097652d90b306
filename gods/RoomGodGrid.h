#pragma once

#include "engine/core/Handle.h"
#include "gods/IGodGrid.h"

namespace game {

class GridController;
class RootController;

// The gods' grid in the game: the root controller's current room.
class RoomGodGrid final : public IGodGrid {
public:
    explicit RoomGodGrid(RootController& root) : root_(&root) {}

    void KeepCurrentGrid() override;
    std::optional<Int2> GetRandomNotOwnedCell() const override;
    std::vector<Int2> CellCoordinates() const override;
    void UpgradeGrid() override;
    void RemoveGridLevels(int count) override;

private:
    RootController* root_;
    engine::Handle<GridController> kept_;
};

}  // namespace game
