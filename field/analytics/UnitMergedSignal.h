#pragma once

#include <string>
#include <utility>

#include "foundation/analytics/AnalyticsSignal.h"

namespace game {

// The analytics event of a merge: "Puppet_New" with "Level", the level part
// of the source doll's id.
class UnitMergedSignal final : public AnalyticsSignal {
public:
    UnitMergedSignal(std::string level, EAnalyticSystem analyticSystems) : AnalyticsSignal(analyticSystems) {
        parameters_["Level"] = std::move(level);
    }

    std::string eventName() const override { return "Puppet_New"; }
};

}  // namespace game
