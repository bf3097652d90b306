#pragma once

#include "data/levelbonus/PlayerLevelBonusVo.h"

#include <vector>

namespace game {

// The level-up reward rows of every level, built from the remote reward
// keys and the field when the player level loads.
class IPlayerLevelBonusDatabase {
public:
    virtual ~IPlayerLevelBonusDatabase() = default;
    // Reads the remote reward keys and the current room once.
    virtual void Build() = 0;
    // The free rewards of a level.
    virtual std::vector<PlayerLevelBonusVo> GetByLevel(int level) const = 0;
    // The rewards of a level granted after the rewarded ad.
    virtual std::vector<PlayerLevelBonusVo> GetAdditionalByLevel(int level) const = 0;
};

}  // namespace game
