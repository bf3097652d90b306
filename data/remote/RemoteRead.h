#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigDefaults.h"

namespace game {

// The built-in defaults as remote values: what the game reads before any
// remote configuration answers. Stateless; never the configuration itself.
class BuiltInRemoteValues final : public IRemoteValues {
public:
    std::int64_t GetLongValue(std::string_view key) const override;
    double GetDoubleValue(std::string_view key) const override;
    std::string GetStringValue(std::string_view key) const override;
};

// The given values, else the built-in defaults.
const IRemoteValues& RemoteValuesOrBuiltIn(const IRemoteValues* given);

// The reads of a service whose remote values may be missing (a service
// built in a test without them): the given values, else the key's built-in
// default. In the game app/ binds the values, and their absence stops the
// start.
inline std::int64_t RemoteLongOr(const IRemoteValues* remote, std::string_view key) {
    return RemoteValuesOrBuiltIn(remote).GetLongValue(key);
}

inline std::string RemoteTextOr(const IRemoteValues* remote, std::string_view key) {
    return RemoteValuesOrBuiltIn(remote).GetStringValue(key);
}

}  // namespace game
