#pragma once

#include <string_view>

#include "engine/sdk/analytics/IAttributionTracker.h"
#include "field/services/IAttributionTracker.h"

namespace app {

// The field's attribution milestones ("puppet15") sent to the attribution
// SDK as events without values; its local stand-in writes each as a line of
// "attribution_events.jsonl".
class MilestoneAttribution final : public game::IAttributionTracker {
public:
    explicit MilestoneAttribution(engine::sdk::IAttributionMilestones& sdk) : sdk_(sdk) {}

    void SendMilestone(std::string_view eventName) override;

private:
    engine::sdk::IAttributionMilestones& sdk_;
};

}  // namespace app
