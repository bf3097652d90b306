#pragma once

#include <nlohmann/json.hpp>

namespace engine::json {

// The JSON value the game stores: objects keep their fields in the order they
// were written, so saved records keep the field order their types declare.
using Json = nlohmann::ordered_json;

}  // namespace engine::json
