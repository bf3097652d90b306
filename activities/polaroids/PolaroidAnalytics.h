#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// The polaroids' analytics events: "Polaroid_Opened", "Polaroid_Game_Start",
// "Polaroid_Add_Time", "Polaroid_Game_End", with their parameters.
class PolaroidAnalyticsSignal : public AnalyticsSignal {
public:
    PolaroidAnalyticsSignal(std::string name, AnalyticsParameters parameters)
        : AnalyticsSignal(EAnalyticSystem::All), name_(std::move(name)) {
        parameters_ = std::move(parameters);
    }

    std::string eventName() const override { return name_; }

private:
    std::string name_;
};

}  // namespace game
