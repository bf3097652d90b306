/*
 * Turns save records into the exact text of their files and turns files back into JSON, moving
 * aside or copying what cannot be used as it is. Writing goes through the text builders, which
 * return or fill strings and leave the disk alone. Reading first waits for the shared write queue,
 * then parses, and a file that yields no JSON object is renamed so that the caller sees it as
 * missing. The size bound used when building component text is also the one applied before a
 * file's original bytes are read.
 */
#include "shell/save/SaveFiles.h"

#include "engine/io/AsideCopy.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileWriteQueue.h"
#include "engine/io/Files.h"
#include "engine/json/ReadFile.h"
#include "engine/json/Text.h"
#include "engine/json/TextWriter.h"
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

std::string ComponentFileText(const engine::json::Json& data) {
    std::string text;
    ComponentFileText(data, text);
    return text;
}

void ComponentFileText(const engine::json::Json& data, std::string& text) {
    engine::json::ToFileText(data, text);
    // A file must stay readable by the game's own reader: an indented text
    // past the read limit is written without indentation instead (a record
    // loaded near the limit would otherwise be refused at the next start).
    const std::size_t limit = engine::json::ParseLimits{}.maxBytes + engine::json::kByteOrderMark.size();
    if (text.size() > limit) {
        // Taken before the next call overwrites the text, since the warning reports both sizes.
        const std::size_t indented = text.size();
        engine::json::ToFileText(data, text, false);
        engine::log::Warning("A save file's text of " + std::to_string(indented) +
                             " bytes is past the read limit; it is written without indentation (" +
                             std::to_string(text.size()) + " bytes)");
    }
}

// Delegates to the overload below, so a whole record and sections kept apart go through one writer
// and cannot drift apart in format.
std::string MainFileText(const SaveData& data) {
    return MainFileText(data.IsNewSaveDataFormat, data.saveTimestamp,
                        [&data](ESaveSection section, engine::json::TextWriter& writer) {
                            writer.Write(data.Section(section));
                        });
}

std::string MainFileText(bool isNewSaveDataFormat, std::int64_t saveTimestamp, const MainSectionSource& section,
                         std::string buffer) {
    // The fields in the record's declared order; ESaveSection follows it.
    engine::json::ObjectFileText text(std::move(buffer));
    text.Field("IsNewSaveDataFormat", engine::json::Json(isNewSaveDataFormat));
    text.Field("saveTimestamp", engine::json::Json(saveTimestamp));
    // The enum's numeric order decides the order of the fields, so reordering ESaveSection changes
    // the text of the file.
    for (std::size_t i = 0; i < kSaveSectionCount; ++i) {
        const auto kind = static_cast<ESaveSection>(i);
        section(kind, text.FieldWriter(SectionFieldName(kind)));
    }
    std::string whole = text.Finish();
    whole += '\n';
    return whole;
}

bool SameMainTextApartFromSaveTime(std::string_view a, std::string_view b) {
    // The save time is the second field, near the start of the text.
    static constexpr std::string_view kTimeField = "\"saveTimestamp\": ";
    const std::size_t at = a.find(kTimeField);
    // The field must start at the same offset in both texts; otherwise they already differ before
    // the time, or lack the field, and only full equality counts.
    if (at == std::string_view::npos || at != b.find(kTimeField)) return a == b;
    const std::size_t from = at + kTimeField.size();
    const std::size_t endA = a.find(',', from);
    const std::size_t endB = b.find(',', from);
    if (endA == std::string_view::npos || endB == std::string_view::npos) return a == b;
    // Both tails start at their own comma, so times of different length still compare: with 99 and
    // 100 the second comma lies one character further on, yet the tails can match.
    return a.substr(0, from) == b.substr(0, from) && a.substr(endA) == b.substr(endB);
}

std::optional<engine::json::Json> ReadSaveFile(const fs::path& path, std::optional<std::string>* original) {
    engine::io::FileWriteQueue::Shared().WaitForWrites();
    engine::json::FileRead read = engine::json::ReadJsonFile(path, {}, original);
    switch (read.outcome) {
        case engine::json::FileRead::Outcome::Missing:
            return std::nullopt;
        case engine::json::FileRead::Outcome::Unreadable:
            KeepAside(path, read.problem);
            return std::nullopt;
        case engine::json::FileRead::Outcome::Read:
            break;
    }
    // Valid JSON can still be the wrong kind, such as a bare array or number, and is set aside
    // like an unreadable file.
    if (!read.json->is_object()) {
        KeepAside(path, "it holds no JSON object");
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return; without the move the whole tree would
    // be copied.
    return std::move(read.json);
}

std::optional<fs::path> KeepAside(const fs::path& path, std::string_view reason) {
    fs::path aside = path;
    aside += ".corrupt";
    // With ".corrupt" and ".corrupt.2" taken, the loop stops at ".corrupt.3". The number is
    // checked too, so the search ends at ".corrupt.100" even if that name exists.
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
    // The warning claims a kept original, so it is logged only when a copy was made.
    if (aside) {
        engine::log::Warning("The save file " + Quoted(path) + " was repaired: " + std::string(reason) +
                             "; its original was kept as " + Quoted(*aside));
    }
    return aside;
}

std::optional<std::string> OriginalBytes(const fs::path& path) {
    engine::io::FileWriteQueue::Shared().WaitForWrites();
    if (!engine::io::Exists(path)) return std::nullopt;
    // A file too large to be read is kept aside whole, never repaired.
    std::error_code error;
    // The error-code form reports a file that vanished since the check above through `error`
    // instead of throwing.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > engine::json::ParseLimits{}.maxBytes + engine::json::kByteOrderMark.size()) return std::nullopt;
    return engine::io::ReadAllText(path);
}

std::string RepairReason(std::size_t repairs) {
    // One repair reads "1 value in it could not be taken", three read "3 values in it".
    return std::to_string(repairs) + (repairs == 1 ? " value" : " values") +
           " in it could not be taken as they were (see the warnings before)";
}

void RemoveLeftoverTempFiles(const fs::path& folder, std::span<const std::string_view> baseNames) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // A folder that is missing or cannot be opened leaves nothing to clean up.
    if (error) return;
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        for (std::string_view base : baseNames) {
            std::string prefix(base);
            prefix += kJsonExtension;
            prefix += ".tmp.";
            if (name.starts_with(prefix)) {
                // Paths are collected first and deleted after the walk, because whether an
                // iterator notices entries removed meanwhile is unspecified.
                leftovers.push_back(entry.path());
                break;
            }
        }
    }
    for (const fs::path& leftover : leftovers) engine::io::Delete(leftover);
}

}  // namespace game
