#pragma once

#include "engine/io/WriteRetry.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <optional>
#include <string_view>

// The files in which local stand-ins keep what a real SDK keeps on the device
// (pending notifications, unfinished store transactions).
namespace engine::sdk {

// The JSON object a state file holds. A missing file gives nothing quietly;
// a file that cannot be read or holds no JSON object gives nothing, is
// logged and is moved aside to "<file>.corrupt" so that it is not lost.
std::optional<json::Json> ReadStateFile(const std::filesystem::path& path);

// Keeps a copy of a state file whose content had to be repaired while it was
// read, before the stand-in writes the repaired form over it (see
// io::CopyAside); logged with the reason.
void KeepRepairedStateFile(const std::filesystem::path& path, std::string_view reason);

// Replaces a state file atomically with the pretty-printed value; false
// (logged) when it cannot be written.
bool WriteStateFile(const std::filesystem::path& path, const json::Json& value);
// The same through a retry pacer (see WriteRetry), at the moment `now`.
bool WriteStateFile(const std::filesystem::path& path, const json::Json& value, io::WriteRetry& retry, double now);

}  // namespace engine::sdk
