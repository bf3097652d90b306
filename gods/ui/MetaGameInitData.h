#pragma once

#include "data/tables/gods/MetaCharacterDatabase.h"
#include "gods/MetaGameData.h"
#include "gods/SkillViewData.h"

#include <vector>

namespace game {

// What the god window shows of one god.
struct MetaGameInitData {
    MetaCharacterData characterData;
    MetaCharacterVo characterModel;
    bool isSpawnAnimation = false;
    bool isMaxLevel = false;
    bool isDestructionAvailable = false;
    bool isRecreate = false;
    std::vector<SkillViewData> skils;
};

}  // namespace game
