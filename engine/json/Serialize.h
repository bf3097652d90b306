#pragma once

#include "engine/json/Json.h"
#include "engine/json/Record.h"
#include "engine/json/Text.h"
#include "engine/json/Values.h"
#include "engine/log/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// Writes a stored value (usually a record) as JSON text, pretty by default.
template <class T>
std::string Serialize(const T& value, bool pretty = true) {
    return ToText(ToJson(value), pretty);
}

// Reads a stored value from JSON text (a leading byte-order mark is allowed).
// Text that does not parse, or holds the wrong kind of value at the top, gives
// nothing and a logged error; bad fields inside keep their defaults (warned).
template <class T>
std::optional<T> Deserialize(std::string_view text) {
    std::string error;
    std::optional<Json> json = Parse(text, &error);
    if (!json) {
        log::Error("Could not parse JSON: " + error);
        return std::nullopt;
    }
    T value{};
    if (!FromJson(*json, value)) return std::nullopt;
    return value;
}

}  // namespace engine::json
