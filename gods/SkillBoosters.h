#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "data/tables/enums/EMetaSkillType.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The skills that live as permanent boosters: the booster kind of a skill
// type (none for the others) and the id of one god's booster of it.
namespace SkillBoosters {

std::optional<EBoosterType> BoosterTypeOf(EMetaSkillType type);
// "MetaSkill{type name}_{god id}".
std::string BoosterId(EMetaSkillType type, std::string_view characterId);

}  // namespace SkillBoosters

}  // namespace game
