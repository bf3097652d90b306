#pragma once

#include "engine/bignum/LargeNumber.h"

#include <optional>

namespace game {

// What goods need of the merge field's root: the income over a time and the
// dolls of the room on screen. Levels are world levels, counted from 0.
class IGoodsRoot {
public:
    virtual ~IGoodsRoot() = default;

    // The income per second, raised to the minimum and lowered to the
    // maximum when given, times the seconds.
    virtual engine::LargeNumber GetIncomeOverTime(int seconds, std::optional<engine::LargeNumber> minimum,
                                                  std::optional<engine::LargeNumber> maximum) const = 0;
    // The number of open dolls of the level in the room on screen; boxed
    // dolls and dolls in a merge do not count.
    virtual int IdleUnitCount(int level) const = 0;
    // True when the room on screen has a free cell.
    virtual bool CanAddUnit() const = 0;
    // Puts an open doll of the level into a random free cell of the room on
    // screen; false when none was placed.
    virtual bool SpawnUnit(int level) = 0;
    // Spawns as SpawnUnit when a cell is free, otherwise replaces the room's
    // lowest doll when it is below the level; false when neither happened.
    virtual bool TrySpawnOrUpgradeUnit(int level) = 0;
    // True when the room on screen holds a doll below the level that
    // TrySpawnOrUpgradeUnit would replace once no cell is free.
    virtual bool CanUpgradeUnitTo(int level) const = 0;
    // Removes the first doll of the level, in the room's own order and in
    // whatever state; false when the room has none.
    virtual bool DeleteFirstUnitOfLevel(int level) = 0;
};

}  // namespace game
