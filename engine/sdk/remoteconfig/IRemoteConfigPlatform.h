#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdk/remoteconfig/RemoteConfigTypes.h"

namespace engine::sdk {

// The remote-configuration platform: defaults pushed by the game, values
// fetched from afar and activated, and the values of keys read on demand.
// Every asynchronous step reports its end to its continuation on the main
// thread; a continuation may run before the call that started it returns.
class IRemoteConfigPlatform {
public:
    virtual ~IRemoteConfigPlatform() = default;

    // Checks that the platform can run here and reports the status.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    // Replaces the defaults with these key -> value pairs, in this order.
    virtual void SetDefaults(std::vector<std::pair<std::string, DefaultValue>> defaults,
                             std::function<void()> onDone) = 0;
    // Sets the fetch time-out and the minimum interval between fetches.
    virtual void SetConfigSettings(const ConfigSettings& settings, std::function<void()> onDone) = 0;
    // Fetches the remote values; values fetched less than cacheExpirationTicks
    // ago may be reused. The task's status says how the call itself ended.
    virtual void Fetch(std::int64_t cacheExpirationTicks, std::function<void(TaskStatus)> onDone) = 0;
    // Makes the last fetched values the ones that reads see; reports whether
    // anything new was activated.
    virtual void Activate(std::function<void(bool)> onDone) = 0;

    // What is known about the latest fetch.
    virtual FetchInfo Info() const = 0;
    // The value of a key: the activated fetched value, else the pushed default.
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace engine::sdk
