#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// A tutorial stage was passed: "Tutorial" with the stage number as "Stage".
class TutorialStagePassedSignal : public AnalyticsSignal {
public:
    explicit TutorialStagePassedSignal(std::string stage) : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {{"Stage", std::move(stage)}};
    }

    std::string eventName() const override { return "Tutorial"; }
};

}  // namespace game
