/*
 * Turns dependency statuses, fetched values and default values into other forms: a status into its
 * name, held text into a whole number, and a typed default into text. The functions keep no state
 * and do not depend on each other.
 */
#include "engine/sdk/remoteconfig/RemoteConfigTypes.h"

#include <type_traits>

#include "engine/json/Json.h"
#include "engine/text/NumberParse.h"

namespace engine::sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a number cast to the enum that matches no member.
    return "UnavailableOther";
}

std::optional<std::int64_t> ConfigValue::LongValue() const {
    return text::ParseInt64(text, text::Culture::Invariant(), text::NumberStyles::Float);
}

std::string DefaultValueText(const DefaultValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // Picked at compile time by the held type; a bool left to the last branch would come
            // out as "1" or "0".
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "true" : "false";
            } else if constexpr (std::is_same_v<T, double>) {
                // std::to_string would fix six decimals, giving "0.100000" for 0.1.
                return json::Json(held).dump();
            } else {
                return std::to_string(held);
            }
        },
        value);
}

}  // namespace engine::sdk
