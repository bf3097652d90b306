#pragma once

#include "data/tables/enums/EMetaSkillType.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

// One row of the skills list for the current god: what the row shows and
// what its buttons do. Built fresh by MetaGameService for every refresh.
struct SkillViewData {
    EMetaSkillType Type = EMetaSkillType::None;
    // Localization keys of the name and the description.
    std::string Name;
    std::string Description;
    int Level = 0;
    int MaxLevel = 0;
    std::optional<float> Bonus;
    std::optional<float> NextBonus;
    int UpgradeCost = 0;
    int CrytalPrice = 0;
    bool IsLocked = false;
    bool IsAvailable = false;
    bool IsExtraLevel = false;
    bool IsExtraLevelBought = false;
    bool IsExtraLevelCrystal = false;
    bool IsExtraLevelAvailable = false;
    std::string DisplayText;
    std::function<bool(EMetaSkillType, int)> UpgradeSkill;
    // Whether a level bought now would raise the skill (Influence needs a
    // cell that no god has blessed); buyers ask it before charging.
    std::function<bool(EMetaSkillType)> CanRaise;
    std::function<void(EMetaSkillType)> BuyExtraLevel;
    std::function<void(EMetaSkillType)> BuyExtraLevelAdvertising;
    std::function<float(EMetaSkillType, float, const std::function<float(float, float)>&)> AbsoluteSkillValue;
};

}  // namespace game
