#pragma once

#include <functional>

#include "data/tables/enums/EMetaSkillType.h"
#include "engine/signal/Connection.h"
#include "foundation/ranges/SumFunctions.h"

namespace game {

// What the field reads of the gods' skills: a skill's bonus folded over every
// god, and word whenever a skill level changes. The god service implements it.
class IGodSkills {
public:
    virtual ~IGodSkills() = default;
    // Folds the skill's bonus of every god into startValue with the function;
    // startValue when no god has the skill.
    virtual float GetSkillValue(EMetaSkillType type, float startValue, const SumFunctions::Function& fold) const = 0;
    // Calls the listener each time a god's skill level changes, while the connection lives.
    virtual engine::Connection SubscribeSkillLevelChanged(std::function<void()> listener) = 0;
};

}  // namespace game
