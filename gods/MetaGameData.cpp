/*
 * Finds a god's skill entry by linear scan; the const overload borrows the mutable one, which
 * writes nothing.
 */
#include "gods/MetaGameData.h"

namespace game {

MetaSkillData* MetaCharacterData::FindSkill(EMetaSkillType type) {
    for (MetaSkillData& skill : skills) {
        if (skill.skillType == type) return &skill;
    }
    return nullptr;
}

const MetaSkillData* MetaCharacterData::FindSkill(EMetaSkillType type) const {
    return const_cast<MetaCharacterData*>(this)->FindSkill(type);
}

}  // namespace game
