#pragma once

#include "engine/bignum/LargeNumber.h"

namespace game {

// What the altar needs of the merge field: the income per second and the
// level the first room's spawner makes.
class IAltarField {
public:
    virtual ~IAltarField() = default;

    // The income per second (0 before there is any).
    virtual engine::LargeNumber IncomePerSecond() const = 0;
    // The 0-based level the spawner of world level 0 makes, with its
    // one-level booster; 0 without a spawner.
    virtual int SpawnLevel() const = 0;
    // The 1-based level of the top doll of the chain; 0 when unknown.
    virtual int MaxUnitLevel() const = 0;
};

}  // namespace game
