#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Values.h"
#include "foundation/collections/EnumUtils.h"

namespace game {

// The text of a key or value in messages and debug texts: texts as they are,
// numbers in their shortest form, declared enumerations by member name (other
// enumerations by number), types with a ToString() by that, anything else by
// its stored JSON. A missing value (empty optional, null pointer) gives empty text.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        if (value == nullptr) return std::string();
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
            return std::string(value);
        } else {
            return ValueText(*value);
        }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (DeclaredEnum<T>) {
            const std::string_view name = EnumUtils<T>::NameOf(value);
            if (!name.empty()) return std::string(name);
        }
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        char text[64];
        const auto written = std::to_chars(text, text + sizeof text, value);
        return std::string(text, written.ptr);
    } else if constexpr (requires { value.has_value(); *value; }) {
        return value.has_value() ? ValueText(*value) : std::string();
    } else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) {
        return value.ToString();
    } else {
        return engine::json::ToJson(value).dump();
    }
}

}  // namespace game
