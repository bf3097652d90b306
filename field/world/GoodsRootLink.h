#pragma once

#include "economy/links/IGoodsRoot.h"
#include "engine/core/Handle.h"

namespace game {

class GridRoomController;
class IncomeController;
class RootController;

// The field's root as goods see it: the income over a time and the dolls of
// the room on screen. Without a room every test answers no and nothing is
// placed or taken; without the income controller the income is nothing.
class GoodsRootLink final : public IGoodsRoot {
public:
    // Follows the root and the income controller while they live.
    GoodsRootLink(RootController& root, IncomeController& income);

    engine::LargeNumber GetIncomeOverTime(int seconds, std::optional<engine::LargeNumber> minimum,
                                          std::optional<engine::LargeNumber> maximum) const override;
    int IdleUnitCount(int level) const override;
    bool CanAddUnit() const override;
    bool SpawnUnit(int level) override;
    bool TrySpawnOrUpgradeUnit(int level) override;
    bool CanUpgradeUnitTo(int level) const override;
    bool DeleteFirstUnitOfLevel(int level) override;

private:
    GridRoomController* CurrentRoom() const;

    engine::Handle<RootController> root_;
    engine::Handle<IncomeController> income_;
};

}  // namespace game
