#include "engine/sdk/StateFile.h"

#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"

namespace engine::sdk {

std::optional<json::Json> ReadStateFile(const std::filesystem::path& path) {
    if (!io::Exists(path)) return std::nullopt;
    const std::optional<std::string> text = io::ReadAllText(path);
    std::string reason = "it cannot be read";
    if (text) {
        std::optional<json::Json> parsed = json::Parse(*text, &reason);
        if (parsed && parsed->is_object()) return parsed;
        if (parsed) reason = "it holds no JSON object";
    }
    std::filesystem::path aside = path;
    aside += ".corrupt";
    const bool moved = io::Rename(path, aside);
    log::Error("The file \"" + path.string() + "\" is unusable (" + reason + ")" +
               (moved ? "; it was kept as \"" + aside.string() + "\"" : std::string()));
    return std::nullopt;
}

bool WriteStateFile(const std::filesystem::path& path, const json::Json& value) {
    return io::AtomicWrite(path, json::ToText(value, true));
}

}  // namespace engine::sdk
