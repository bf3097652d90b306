#pragma once

#include "engine/bignum/LargeNumber.h"

namespace engine {
class IRandom;
}

namespace game {

class IMergeExperienceSkill;

// The gods' chance that a merge's experience counts twice, read from their
// skill again whenever a skill level changes and at the end of loading. A
// chance that is not a number counts as none.
class DoubleExperienceChance {
public:
    // Takes the random source and the skill (may be none: no chance).
    void Bind(engine::IRandom& random, IMergeExperienceSkill* skill);

    // Reads the chance again from the skill.
    void Refresh();
    // The gain, doubled when the draw falls within the chance.
    engine::LargeNumber Apply(const engine::LargeNumber& gain) const;

private:
    engine::IRandom* random_ = nullptr;
    IMergeExperienceSkill* skill_ = nullptr;
    double doubleGainChance_ = 0.0;
};

}  // namespace game
