#pragma once

#include "engine/json/Json.h"
#include "engine/json/TextWriter.h"
#include "shell/save/SaveData.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Reading and writing the save files themselves: their paths, their exact
// text, and what happens to a file that cannot be read.
namespace game {

// The file of a save base name: the persistent data folder joined with the
// base name plus ".json".
std::filesystem::path SaveFilePath(std::string_view baseName);

// The text of a component file: pretty-printed JSON after a UTF-8 byte-order
// mark, ending with the closing brace.
std::string ComponentFileText(const engine::json::Json& data);
// The same text, written into `text` (its room reused where it can be).
void ComponentFileText(const engine::json::Json& data, std::string& text);

// The text of the main file: as a component file, plus one line break.
std::string MainFileText(const SaveData& data);

// Writes the value of one section of the main file (its name is written
// already).
using MainSectionSource = std::function<void(ESaveSection section, engine::json::TextWriter& writer)>;

// The text of the main file written straight from sections kept apart, with
// the same bytes as MainFileText of a record holding them. The room of
// `buffer` is reused for the text.
std::string MainFileText(bool isNewSaveDataFormat, std::int64_t saveTimestamp, const MainSectionSource& section,
                         std::string buffer = {});

// True when two texts of the main file differ at most in their save time.
bool SameMainTextApartFromSaveTime(std::string_view a, std::string_view b);

// Reads the JSON object a save file holds, once every text handed to the
// background writer is in place (so is every read below). A missing file gives nothing
// quietly. A file that cannot be read, is empty, is not JSON or holds no
// object gives nothing with a logged error, and is moved aside (see
// KeepAside) so that no later write replaces it.
// When `original` is given, it receives what OriginalBytes would answer just
// before the read, from the same read.
std::optional<engine::json::Json> ReadSaveFile(const std::filesystem::path& path,
                                               std::optional<std::string>* original = nullptr);

// Moves a damaged save file out of the way, to "<file>.corrupt" (or
// "<file>.corrupt.2" and so on when that is taken), and reports it with the
// reason. Answers the new path, or nothing when the file could not be moved.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string_view reason);

// Keeps a copy of a save file whose content had to be repaired while it was
// read, so that the repaired form the game writes over it destroys nothing:
// the copy of `original` (the file's bytes as they were read) goes to
// "<file>.corrupt" (numbered like KeepAside) and the file stays in place.
// Bytes already kept in such a copy are not copied again. Answers the copy's
// path, or nothing when no copy was made.
std::optional<std::filesystem::path> KeepOriginal(const std::filesystem::path& path, std::string_view original,
                                                  std::string_view reason);

// A save file's bytes as they are now, to be kept if its read needs repairs;
// nothing when it is missing, cannot be read or is larger than a document
// may be (such a file is refused whole and kept aside by ReadSaveFile).
std::optional<std::string> OriginalBytes(const std::filesystem::path& path);

// The reason KeepOriginal gives for a read that needed `repairs` repairs.
std::string RepairReason(std::size_t repairs);

// Deletes the temporary files that interrupted writes of the named save files
// left in the folder ("<base>.json.tmp.*").
void RemoveLeftoverTempFiles(const std::filesystem::path& folder, std::span<const std::string_view> baseNames);

}  // namespace game
