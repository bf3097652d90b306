#pragma once

#include "economy/remote/IRemoteValues.h"

namespace game {

// The remote tunables as the game's remote configuration answers them.
class RemoteConfigValues final : public IRemoteValues {
public:
    // The one shared instance; services use it when they are given no other.
    static const RemoteConfigValues& Instance();

    std::int64_t GetLongValue(std::string_view key) const override;
    double GetDoubleValue(std::string_view key) const override;
    std::string GetStringValue(std::string_view key) const override;
};

// The values a service was given, or the remote configuration when none.
inline const IRemoteValues& RemoteValuesOrDefault(const IRemoteValues* given) {
    return given != nullptr ? *given : RemoteConfigValues::Instance();
}

}  // namespace game
