#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>

namespace game {

// More energy was asked for than was left: "Energy_Is_Over", no parameters.
class EnergyOfPlayerIsOver : public AnalyticsSignal {
public:
    EnergyOfPlayerIsOver() : AnalyticsSignal(EAnalyticSystem::All) {}

    std::string eventName() const override { return "Energy_Is_Over"; }
};

}  // namespace game
