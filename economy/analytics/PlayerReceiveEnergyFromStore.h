#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// Energy came from the energy store: "Energy_Buy" with "type" = "Crystal"
// (bought) or "RV" (a rewarded ad).
class PlayerReceiveEnergyFromStore : public AnalyticsSignal {
public:
    explicit PlayerReceiveEnergyFromStore(std::string type) : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {{"type", std::move(type)}};
    }

    std::string eventName() const override { return "Energy_Buy"; }
};

}  // namespace game
