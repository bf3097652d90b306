#pragma once

#include <string>
#include <utility>

#include "foundation/analytics/AnalyticsSignal.h"

namespace game {

// A window became inactive: "PopupClosed" with the window's id as "name".
class PopupClosedSignal : public AnalyticsSignal {
public:
    PopupClosedSignal(std::string name, EAnalyticSystem analyticSystems)
        : AnalyticsSignal(analyticSystems), name_(std::move(name)) {}

    std::string eventName() const override { return "PopupClosed"; }
    AnalyticsParameters parameters() const override { return {{"name", name_}}; }

private:
    std::string name_;
};

}  // namespace game
