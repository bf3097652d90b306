#pragma once

#include <string>
#include <utility>

#include "foundation/analytics/AnalyticsSignal.h"

namespace game {

// An evil spirit was tapped to death: "Monster_Killed" with the taps its
// health took at the tap damage of its spawn, and that damage.
class SpiritDefeatedSignal : public AnalyticsSignal {
public:
    SpiritDefeatedSignal(std::string taps, std::string damage) : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {{"Taps", std::move(taps)}, {"Damage", std::move(damage)}};
    }

    std::string eventName() const override { return "Monster_Killed"; }
};

}  // namespace game
