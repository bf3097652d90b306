#include "shell/save/SaveFiles.h"

#include "engine/io/AsideCopy.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/json/ReadFile.h"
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

std::string Quoted(const fs::path& path) {
    std::string quoted = "\"";
    quoted.append(path.string()).append("\"");
    return quoted;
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
    engine::json::FileRead read = engine::json::ReadJsonFile(path);
    switch (read.outcome) {
        case engine::json::FileRead::Outcome::Missing:
            return std::nullopt;
        case engine::json::FileRead::Outcome::Unreadable:
            KeepAside(path, read.problem);
            return std::nullopt;
        case engine::json::FileRead::Outcome::Read:
            break;
    }
    if (!read.json->is_object()) {
        KeepAside(path, "it holds no JSON object");
        return std::nullopt;
    }
    return std::move(read.json);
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

std::optional<fs::path> KeepOriginal(const fs::path& path, std::string_view original, std::string_view reason) {
    const std::optional<fs::path> aside = engine::io::CopyAside(path, original);
    if (aside) {
        engine::log::Warning("The save file " + Quoted(path) + " was repaired: " + std::string(reason) +
                             "; its original was kept as " + Quoted(*aside));
    }
    return aside;
}

std::optional<std::string> OriginalBytes(const fs::path& path) {
    if (!engine::io::Exists(path)) return std::nullopt;
    // A file too large to be read is kept aside whole, never repaired.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > engine::json::ParseLimits{}.maxBytes + engine::json::kByteOrderMark.size()) return std::nullopt;
    return engine::io::ReadAllText(path);
}

std::string RepairReason(std::size_t repairs) {
    return std::to_string(repairs) + (repairs == 1 ? " value" : " values") +
           " in it could not be taken as they were (see the warnings before)";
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
