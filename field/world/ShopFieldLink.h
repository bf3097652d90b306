#pragma once

#include "economy/shop/IShopField.h"
#include "engine/core/Handle.h"

namespace engine {
class SignalBus;
}

namespace game {

class GridRoomController;
class ProgressManager;
class RootController;
class SpawnService;

// The field as the doll shop sees it: the room on screen, the spawn level,
// the doll ids and purchase counts of the doll progress, and the boxed doll
// a purchase puts into the room whose levels hold it. Without a world
// there is no room, no free cell and nothing is placed; without the spawn
// service the spawn level is 0.
class ShopFieldLink final : public IShopField {
public:
    // Follows the root, the spawn service and the doll progress while they live.
    ShopFieldLink(RootController& root, SpawnService* spawn, ProgressManager& progress);

    std::optional<ShopRoom> CurrentRoom() const override;
    int CurrentSpawnLevel() const override;
    std::string UnitIdByLevel(int level) const override;
    bool CanAddUnit() const override;
    bool SpawnBoughtUnit(int level) override;
    int GoldBuyCount(const std::string& unitId) const override;
    void CountPurchase(const std::string& unitId, bool isCrystal) override;
    void SetSpawnTimersStopped(bool stopped) override;
    std::optional<int> HighestLevelOnField() const override;
    engine::Connection SubscribeRoomChanged(engine::SignalBus& bus, std::function<void()> listener) override;

private:
    GridRoomController* Room() const;

    engine::Handle<RootController> root_;
    engine::Handle<SpawnService> spawn_;
    engine::Handle<ProgressManager> progress_;
};

}  // namespace game
