#pragma once

// Builds the tree of a JSON text as the parser reads it, each array and
// object made at its final size: no member is copied when a container
// grows, as it is when members are added one by one to a growing object.

#include "engine/json/Json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// The tree of `text` (no byte-order mark), as Json::parse gives it (a key
// given twice keeps its first place and its last value), or nothing with the
// parser's message in `error`.
std::optional<Json> BuildTree(std::string_view text, std::string* error);

}  // namespace engine::json
