#pragma once

#include "engine/signal/Connection.h"

#include <functional>

namespace game {

// The gods' skill that may double the experience of a merge.
class IMergeExperienceSkill {
public:
    virtual ~IMergeExperienceSkill() = default;
    // The summed value of the skill over every god: the chance of a double gain.
    virtual double GetMergeExperienceSkillValue() const = 0;
    // Calls the listener each time a god skill level changes, while the connection lives.
    virtual engine::Connection SubscribeSkillLevelChanged(std::function<void()> listener) = 0;
};

}  // namespace game
