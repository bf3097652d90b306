#pragma once

#include "data/levelbonus/EPlayerLevelBonusType.h"
#include "engine/render/Sprite.h"

#include <string>

namespace game {

// One reward line of the level-up window.
struct LevelBonusDto {
    // The level being reached.
    int Level = 0;
    EPlayerLevelBonusType Type = EPlayerLevelBonusType::Crystal;
    // The amount as large-number text.
    std::string Amount;
    // The text of the line: "+{amount}", or the amount alone for coins.
    std::string DescriptionId;
    // The reward icon.
    engine::render::SpriteRef Sprite;
};

}  // namespace game
