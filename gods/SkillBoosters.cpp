/*
 * Links a god's skill to its permanent booster: one function picks the booster kind, the other
 * builds the text id from the skill type and the god.
 */
#include "gods/SkillBoosters.h"

#include "foundation/collections/EnumUtils.h"

namespace game::SkillBoosters {

std::optional<EBoosterType> BoosterTypeOf(EMetaSkillType type) {
    switch (type) {
        case EMetaSkillType::BetterUnit: return EBoosterType::Box;
        case EMetaSkillType::IncomeMultiplier: return EBoosterType::Income;
        case EMetaSkillType::CharacterXpMultiplier: return EBoosterType::MetaExperience;
        case EMetaSkillType::SpawnBallTime: return EBoosterType::SpawnTimer;
        case EMetaSkillType::GiftBoxChance: return EBoosterType::GiftBoxChance;
        case EMetaSkillType::DamageBase: return EBoosterType::EvilSpiritDamage;
        case EMetaSkillType::DamageMult: return EBoosterType::EvilSpiritDamageMultiplier;
        // An empty result marks a skill without a booster here, so callers must test it before
        // use.
        default: return std::nullopt;
    }
}

std::string BoosterId(EMetaSkillType type, std::string_view characterId) {
    std::string id = "MetaSkill";
    // The type comes before the god, so a type named DamageBase and the id "g1" give
    // "MetaSkillDamageBase_g1".
    id.append(EnumUtils<EMetaSkillType>::NameOf(type));
    id.append("_");
    id.append(characterId);
    return id;
}

}  // namespace game::SkillBoosters
