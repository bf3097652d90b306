#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "data/tables/enums/ETableItemType.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace game {

// One booster effect of an artifact at one level, as the views show it.
struct TableItemBoosterEffectInfo {
    EBoosterType boosterType = EBoosterType::None;
    float value = 0.0f;
    int level = 0;
    int maxLevel = 0;
    std::string effectLocalizationKey;
};

// One artifact at one level, as the views show it.
struct TableItemInfo {
    int level = 0;
    engine::render::SpriteRef icon;
    std::string nameLocalizationKey;
    int upgradePrice = 0;
    bool canUpgrade = false;
    std::vector<TableItemBoosterEffectInfo> boosterEffects;
};

// The record every artifact view is driven by: the artifact at its level
// and at the next one.
struct UpgradeTableListItemParams {
    ETableItemType type = ETableItemType::NullObject;
    TableItemInfo itemInfo;
    TableItemInfo nextLevelItemInfo;
};

}  // namespace game
