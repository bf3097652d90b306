#pragma once

#include <functional>
#include <string>

#include "data/levelbonus/EPlayerLevelBonusType.h"
#include "engine/bignum/LargeNumber.h"

namespace game {

// One level-up bonus: the player level it belongs to, its kind, its amount
// (evaluated each time it is asked for, so gold follows the income of the
// moment), the id of its picture and whether a rewarded ad adds it.
struct PlayerLevelBonusVo {
    int level = 0;
    EPlayerLevelBonusType type = EPlayerLevelBonusType::Crystal;
    std::function<engine::LargeNumber()> amount;
    // The member name of `type`.
    std::string spriteId;
    bool isAdditional = false;

    // The amount now; zero when the bonus has no amount function.
    engine::LargeNumber Amount() const { return amount ? amount() : engine::LargeNumber(); }
};

}  // namespace game
