#pragma once

#include "data/tables/enums/EMetaSkillType.h"
#include "engine/json/Record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One skill of one god: the ordinary levels bought with points and whether
// the extra level was bought for crystals.
struct MetaSkillData {
    EMetaSkillType skillType = EMetaSkillType::None;
    std::int32_t level = 0;
    // Saved and carried; nothing raises it.
    std::int32_t usedLevel = 0;
    bool isExtraLevelBought = false;

    // The level that effects, bonuses and boosters use.
    int ExtraSkillLevel() const { return isExtraLevelBought ? level + 1 : level; }
};

POPPET_RECORD(MetaSkillData, skillType, level, usedLevel, isExtraLevelBought)

// One god as saved.
struct MetaCharacterData {
    std::string id;
    std::int32_t level = 1;
    std::int32_t skillPoints = 0;
    // Saved and carried; nothing reads it.
    std::int32_t restorePoints = 0;
    std::vector<MetaSkillData> skills;
    bool isIndication = false;
    bool isOpened = false;
    // Skill-point ads watched for this god.
    std::int32_t quantityViewedAds = 0;
    // UTC ticks from which the next skill-point ad is allowed.
    std::int64_t unlockRewardAdsMoment = 0;
    // Level milestones already paid.
    std::int32_t numberOfReceivedUnitLevelUp = 0;

    // The first entry of the type, or null.
    MetaSkillData* FindSkill(EMetaSkillType type);
    const MetaSkillData* FindSkill(EMetaSkillType type) const;
};

POPPET_RECORD(MetaCharacterData, id, level, skillPoints, restorePoints, skills, isIndication, isOpened,
              quantityViewedAds, unlockRewardAdsMoment, numberOfReceivedUnitLevelUp)

// The main save's section "metaGameData": the gods in saved order.
struct MetaGameData {
    // Saved, but every load starts at god 0.
    std::int32_t currentIndex = 0;
    std::vector<MetaCharacterData> characters;
};

POPPET_RECORD(MetaGameData, currentIndex, characters)

}  // namespace game
