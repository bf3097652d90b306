#pragma once

#include <string>

#include "foundation/analytics/AnalyticsSignal.h"

namespace game {

// The analytics event of a doll kind opened for the first time:
// "NewMaxMerged" with "level", the doll's world level.
class NewMaxMergedSignal final : public AnalyticsSignal {
public:
    NewMaxMergedSignal(int level, EAnalyticSystem analyticSystems) : AnalyticsSignal(analyticSystems) {
        parameters_["level"] = std::to_string(level);
    }

    std::string eventName() const override { return "NewMaxMerged"; }
};

}  // namespace game
