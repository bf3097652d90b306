#pragma once

#include "engine/sdk/remoteconfig/RemoteConfigTypes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdk {

// One named text parameter of an analytics event.
using EventParameter = std::pair<std::string, std::string>;

// The event-analytics SDK: a dependency check at start, its default app
// instance, and events logged by name with named text parameters.
class IEventAnalytics {
public:
    virtual ~IEventAnalytics() = default;

    // Checks and fixes the SDK's dependencies; onDone hears the status later,
    // on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    // Takes the SDK's default app instance, which starts the SDK.
    virtual void InitializeDefaultApp() = 0;
    // Logs one event with its parameters, in order.
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
};

}  // namespace engine::sdk
