#pragma once

#include <string_view>

namespace game {

// Reads a real-valued tunable of the remote configuration by key; the
// remote-configuration service implements it.
class IRemoteRealValues {
public:
    virtual ~IRemoteRealValues() = default;
    // The key's value: the fetched one, or its built-in default.
    virtual double GetDoubleValue(std::string_view key) = 0;
};

}  // namespace game
