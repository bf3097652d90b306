/*
 * Forwards each read to the static RemoteConfigService and keeps no values itself, so a single
 * constant instance, created on the first call to Instance, can be shared by all services.
 */
#include "economy/remote/RemoteConfigValues.h"

#include "data/remote/RemoteConfigService.h"

namespace game {

const RemoteConfigValues& RemoteConfigValues::Instance() {
    static const RemoteConfigValues instance;
    return instance;
}

std::int64_t RemoteConfigValues::GetLongValue(std::string_view key) const {
    return RemoteConfigService::GetLongValue(key);
}

double RemoteConfigValues::GetDoubleValue(std::string_view key) const {
    return RemoteConfigService::GetDoubleValue(key);
}

std::string RemoteConfigValues::GetStringValue(std::string_view key) const {
    return RemoteConfigService::GetStringValue(key);
}

}  // namespace game
