#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <optional>

// The files in which local stand-ins keep what a real SDK keeps on the device
// (pending notifications, unfinished store transactions).
namespace engine::sdk {

// The JSON object a state file holds. A missing file gives nothing quietly;
// a file that cannot be read or holds no JSON object gives nothing, is
// logged and is moved aside to "<file>.corrupt" so that it is not lost.
std::optional<json::Json> ReadStateFile(const std::filesystem::path& path);

// Replaces a state file atomically with the pretty-printed value; false
// (logged) when it cannot be written.
bool WriteStateFile(const std::filesystem::path& path, const json::Json& value);

}  // namespace engine::sdk
