#pragma once

#include "foundation/analytics/AnalyticsSignal.h"

#include <string>
#include <utility>

namespace game {

// The offline-income wheel stopped: "RouletteScroll" with the multiplier won.
class RouletteScrolledSignal : public AnalyticsSignal {
public:
    explicit RouletteScrolledSignal(std::string multiplicator) : AnalyticsSignal(EAnalyticSystem::All) {
        parameters_ = {{"multiplicator", std::move(multiplicator)}};
    }

    std::string eventName() const override { return "RouletteScroll"; }
};

}  // namespace game
