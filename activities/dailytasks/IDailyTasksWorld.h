#pragma once

#include "engine/bignum/LargeNumber.h"

#include <string>

namespace game {

// What the daily tasks need of the rest of the game: the income that values
// their gold, the dolls of the room on screen, the god on the altar, and the
// goods service that pays the rewards.
class IDailyTasksWorld {
public:
    virtual ~IDailyTasksWorld() = default;

    // The gold of that many seconds of the current income, at least 1 a second.
    virtual engine::LargeNumber IncomeOverTime(int seconds) const = 0;
    // The highest unlocked doll level of the room on screen, counted from 0.
    virtual int MaxUnitUnlockedLevel() const = 0;
    // The doll id of a world level ("Doll-03"), empty when none.
    virtual std::string UnitIdByLevel(int level) const = 0;
    // The id of the god on the altar.
    virtual std::string CurrentGodId() const = 0;
    // Pays gold and crystals (either may be 0).
    virtual void Grant(const engine::LargeNumber& gold, int crystals) = 0;
};

}  // namespace game
