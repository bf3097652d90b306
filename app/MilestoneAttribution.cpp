/*
 * Passes a field milestone's name to the attribution SDK as an event without values, refusing an
 * empty name.
 */
#include "app/MilestoneAttribution.h"

#include <string>

#include "engine/log/Log.h"

namespace app {

void MilestoneAttribution::SendMilestone(std::string_view eventName) {
    if (eventName.empty()) {
        engine::log::Error("An attribution milestone without a name is not sent");
        return;
    }
    sdk_.SendEvent(std::string(eventName), {});
}

}  // namespace app
