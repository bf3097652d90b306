#pragma once

#include <string>
#include <utility>

#include "foundation/analytics/AnalyticsSignal.h"

namespace game {

// A window became active: "PopupOpened" with the window's id as "name".
class PopupOpenedSignal : public AnalyticsSignal {
public:
    PopupOpenedSignal(std::string name, EAnalyticSystem analyticSystems)
        : AnalyticsSignal(analyticSystems), name_(std::move(name)) {}

    std::string eventName() const override { return "PopupOpened"; }
    AnalyticsParameters parameters() const override { return {{"name", name_}}; }

private:
    std::string name_;
};

}  // namespace game
