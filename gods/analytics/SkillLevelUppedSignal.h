#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// A god's skill rose by one ordinary level: "God_Skill_Up" with the god id,
// the skill type's name, the new level and the skill points paid.
class SkillLevelUppedSignal : public AnalyticsSignal {
public:
    SkillLevelUppedSignal(std::string godId, std::string skillId, std::string level, std::string price)
        : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {
            {"ID", std::move(godId)}, {"SkillID", std::move(skillId)}, {"Level", std::move(level)}, {"Price", std::move(price)}};
    }

    std::string eventName() const override { return "God_Skill_Up"; }
};

}  // namespace game
