#pragma once

#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// The UTF-8 byte-order mark that starts every save file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Writes a JSON value as text: pretty-printed with four-space indentation, or
// on one line when `pretty` is false. Fields keep their order, non-ASCII text
// stays as UTF-8, and numbers take their shortest exact form. Invalid UTF-8 in
// a text is written as U+FFFD (with a warning), so the result always parses.
std::string ToText(const Json& value, bool pretty = true);

// The text of a save file: ToText with the byte-order mark in front.
std::string ToFileText(const Json& value, bool pretty = true);

// Parses JSON text; a leading byte-order mark is skipped. Empty or malformed
// text gives nothing, with the parser's reason in `error` when one is given.
// Logs nothing and never throws: the caller reports the failure its own way.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);

}  // namespace engine::json
