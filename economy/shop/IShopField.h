#pragma once

#include "engine/signal/Connection.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class SignalBus;
}

namespace game {

// The room the doll shop sells for: the world level of its chain's first
// node, the end of its level range (excluded) and its chain's node count.
struct ShopRoom {
    int startLevel = 0;
    int maxLevel = 0;
    int nodeCount = 0;
};

// What the doll shop needs of the merge field: the room on screen, the spawn
// level, the doll ids, the purchase counts and a boxed doll for a purchase.
// Levels are world levels, counted from 0.
class IShopField {
public:
    virtual ~IShopField() = default;

    // The room on screen, or none before the world is built.
    virtual std::optional<ShopRoom> CurrentRoom() const = 0;
    // The spawn level of new dolls in the room on screen now (the box
    // booster counted).
    virtual int CurrentSpawnLevel() const = 0;
    // The doll id of a level; empty for a level no chain holds.
    virtual std::string UnitIdByLevel(int level) const = 0;
    // True when the room on screen has a free cell.
    virtual bool CanAddUnit() const = 0;
    // Puts a boxed doll of the level into a random free cell of the room on
    // screen; false when none was placed.
    virtual bool SpawnBoughtUnit(int level) = 0;
    // How often the doll was bought for gold.
    virtual int GoldBuyCount(const std::string& unitId) const = 0;
    // Counts one purchase of the doll.
    virtual void CountPurchase(const std::string& unitId, bool isCrystal) = 0;
    // The highest doll level on the field of the room on screen; none when
    // it holds no doll.
    virtual std::optional<int> HighestLevelOnField() const { return std::nullopt; }
    // Stops the spawn countdowns while a rewarded video for a doll plays
    // (true) and lets them run again (false).
    virtual void SetSpawnTimersStopped(bool) {}
    // Calls the listener whenever the bus announces that the room on screen
    // changed; the connection ends it. A field without rooms connects nothing.
    virtual engine::Connection SubscribeRoomChanged(engine::SignalBus&, std::function<void()>) { return {}; }
};

}  // namespace game
