/*
 * Answers remote reads from the built-in defaults, and stands in for values that a caller does not
 * have.
 */
#include "data/remote/RemoteRead.h"

#include "foundation/ranges/ParseUtil.h"

namespace game {

std::int64_t BuiltInRemoteValues::GetLongValue(std::string_view key) const {
    return RemoteConfigDefaults::DefaultLongValue(key).value_or(0);
}

double BuiltInRemoteValues::GetDoubleValue(std::string_view key) const {
    const std::optional<std::string> text = RemoteConfigDefaults::DefaultText(key);
    // An unknown key and a default that does not parse both read 0.
    return text ? ParseUtil::TryParse(*text).value_or(0.0) : 0.0;
}

std::string BuiltInRemoteValues::GetStringValue(std::string_view key) const {
    return RemoteConfigDefaults::DefaultText(key).value_or(std::string());
}

const IRemoteValues& RemoteValuesOrBuiltIn(const IRemoteValues* given) {
    // One shared instance, built on first use, so the returned reference stays valid after the
    // call.
    static const BuiltInRemoteValues builtIn;
    return given != nullptr ? *given : builtIn;
}

}  // namespace game
