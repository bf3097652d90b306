#include "shell/save/SaveFiles.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/json/Values.h"
#include "engine/log/Log.h"
#include "shell/save/SaveFileNames.h"

#include <system_error>
#include <vector>

namespace game {
namespace {

namespace fs = std::filesystem;

// Numbered names tried for a file kept aside before the last one is reused.
constexpr int kKeepAsideNames = 100;

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

fs::path SaveFilePath(std::string_view baseName) {
    std::string name(baseName);
    name += kJsonExtension;
    return engine::io::PersistentDataPath() / name;
}

std::string ComponentFileText(const engine::json::Json& data) { return engine::json::ToFileText(data); }

std::string MainFileText(const SaveData& data) {
    std::string text = engine::json::ToFileText(engine::json::ToJson(data));
    text += '\n';
    return text;
}

std::string MainFileText(SaveData&& data) {
    // The fields in the record's declared order; ESaveSection follows it.
    engine::json::Json json = engine::json::Json::object();
    json["IsNewSaveDataFormat"] = data.IsNewSaveDataFormat;
    json["saveTimestamp"] = data.saveTimestamp;
    for (std::size_t i = 0; i < kSaveSectionCount; ++i) {
        const auto section = static_cast<ESaveSection>(i);
        json[std::string(SectionFieldName(section))] = std::move(data.Section(section));
    }
    std::string text = engine::json::ToFileText(json);
    text += '\n';
    return text;
}

std::optional<engine::json::Json> ReadSaveFile(const fs::path& path) {
    if (!engine::io::Exists(path)) return std::nullopt;
    const std::optional<std::string> text = engine::io::ReadAllText(path);
    if (!text) {
        KeepAside(path, "it cannot be read");
        return std::nullopt;
    }
    std::string_view body = *text;
    if (body.substr(0, engine::json::kByteOrderMark.size()) == engine::json::kByteOrderMark) {
        body.remove_prefix(engine::json::kByteOrderMark.size());
    }
    if (IsBlank(body)) {
        KeepAside(path, "it is empty");
        return std::nullopt;
    }
    std::string error;
    std::optional<engine::json::Json> json = engine::json::Parse(body, &error);
    if (!json) {
        KeepAside(path, "it is not valid JSON (" + error + ")");
        return std::nullopt;
    }
    if (!json->is_object()) {
        KeepAside(path, "it holds no JSON object");
        return std::nullopt;
    }
    return json;
}

std::optional<fs::path> KeepAside(const fs::path& path, std::string_view reason) {
    fs::path aside = path;
    aside += ".corrupt";
    for (int number = 2; engine::io::Exists(aside) && number <= kKeepAsideNames; ++number) {
        aside = path;
        aside += ".corrupt." + std::to_string(number);
    }
    const std::string what = "The save file " + Quoted(path) + " is unusable: " + std::string(reason);
    if (!engine::io::Rename(path, aside)) {
        engine::log::Error(what + "; it could not be moved aside and is read as missing");
        return std::nullopt;
    }
    engine::log::Error(what + "; it was kept as " + Quoted(aside) + " and is read as missing");
    return aside;
}

void RemoveLeftoverTempFiles(const fs::path& folder, std::span<const std::string_view> baseNames) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error) return;
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        for (std::string_view base : baseNames) {
            std::string prefix(base);
            prefix += kJsonExtension;
            prefix += ".tmp.";
            if (name.starts_with(prefix)) {
                leftovers.push_back(entry.path());
                break;
            }
        }
    }
    for (const fs::path& leftover : leftovers) engine::io::Delete(leftover);
}

}  // namespace game
