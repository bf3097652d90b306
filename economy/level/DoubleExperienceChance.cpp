/*
 * Refresh stores the skill's chance and Apply works from that stored value, so Bind must be
 * followed by Refresh before a new skill counts.
 */
#include "economy/level/DoubleExperienceChance.h"

#include <algorithm>
#include <cmath>

#include "economy/level/IMergeExperienceSkill.h"
#include "engine/random/Random.h"

namespace game {

void DoubleExperienceChance::Bind(engine::IRandom& random, IMergeExperienceSkill* skill) {
    random_ = &random;
    skill_ = skill;
}

void DoubleExperienceChance::Refresh() {
    const double chance = skill_ != nullptr ? skill_->GetMergeExperienceSkillValue() : 0.0;
    doubleGainChance_ = std::isfinite(chance) ? chance : 0.0;
}

engine::LargeNumber DoubleExperienceChance::Apply(const engine::LargeNumber& gain) const {
    const double chance = std::clamp(doubleGainChance_, 0.0, 1.0);
    // Random is drawn only for chances strictly between 0 and 1; at 0.25, a draw of 0.25 or less
    // doubles the gain.
    const bool doubled = chance >= 1.0 || (chance > 0.0 && random_ != nullptr && random_->Value() <= chance);
    engine::LargeNumber result = gain;
    if (doubled) result += gain;
    return result;
}

}  // namespace game
