/*
 * Reads and writes JSON state files while keeping a copy of data that could not be used as it was.
 * A missing file reads as nothing, without a log line; an unusable one is renamed out of the way
 * and logged. KeepRepairedStateFile copies what is on disk, so it must be called before
 * WriteStateFile replaces it.
 */
#include "engine/sdk/StateFile.h"

#include "engine/io/AsideCopy.h"
#include "engine/io/Files.h"
#include "engine/json/ReadFile.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"

namespace engine::sdk {

std::optional<json::Json> ReadStateFile(const std::filesystem::path& path) {
    json::FileRead read = json::ReadJsonFile(path);
    if (read.outcome == json::FileRead::Outcome::Missing) return std::nullopt;
    // Valid JSON is not enough: a file holding [1, 2] parses but is set aside too.
    if (read.outcome == json::FileRead::Outcome::Read && read.json->is_object()) return std::move(read.json);
    const std::string reason = read.json ? "it holds no JSON object" : read.problem;
    std::filesystem::path aside = path;
    // Appends to the full name, so save.json becomes save.json.corrupt.
    aside += ".corrupt";
    const bool moved = io::Rename(path, aside);
    log::Error("The file \"" + path.string() + "\" is unusable (" + reason + ")" +
               (moved ? "; it was kept as \"" + aside.string() + "\"" : std::string()));
    return std::nullopt;
}

void KeepRepairedStateFile(const std::filesystem::path& path, std::string_view reason) {
    const std::optional<std::string> original = io::ReadAllText(path);
    // With no readable original there is nothing to keep, and nothing is logged.
    if (!original) return;
    if (const std::optional<std::filesystem::path> aside = io::CopyAside(path, *original)) {
        log::Warning("The file \"" + path.string() + "\" was repaired: " + std::string(reason) +
                     "; its original was kept as \"" + aside->string() + "\"");
    }
}

bool WriteStateFile(const std::filesystem::path& path, const json::Json& value) {
    return io::AtomicWrite(path, json::ToText(value, true));
}

bool WriteStateFile(const std::filesystem::path& path, const json::Json& value, io::WriteRetry& retry, double now) {
    return retry.Write(path, json::ToText(value, true), now);
}

}  // namespace engine::sdk
