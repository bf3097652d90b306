#pragma once

#include <string>

#include "engine/bignum/LargeNumber.h"

namespace game {

// An altar upgrade: its price, its income and their growth.
struct AltarUpgradeVo {
    int id = 0;
    std::string characterName;
    std::string nameId;
    engine::LargeNumber price;
    float priceMultiplier = 0.0f;
    float income = 0.0f;
    float incomeMultiplier = 0.0f;
    float incomeTime = 0.0f;
    std::string spriteName;
};

}  // namespace game
