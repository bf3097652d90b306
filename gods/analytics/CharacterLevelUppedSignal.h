#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// A god's level was set or raised: "God_Level_Up" with the god id and its level.
class CharacterLevelUppedSignal : public AnalyticsSignal {
public:
    CharacterLevelUppedSignal(std::string godId, std::string level) : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {{"ID", std::move(godId)}, {"Level", std::move(level)}};
    }

    std::string eventName() const override { return "God_Level_Up"; }
};

}  // namespace game
