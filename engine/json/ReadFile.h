#pragma once

#include "engine/json/Json.h"
#include "engine/json/Text.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine::json {

// What reading a JSON file that comes from outside the program gave.
struct FileRead {
    enum class Outcome {
        Read,        // `json` holds the document
        Missing,     // there is no file: a first start
        Unreadable,  // the file is there but cannot be used; `problem` says why
    };
    Outcome outcome = Outcome::Missing;
    std::optional<Json> json;
    // Why the file is unreadable, as the end of a sentence about it: "it is
    // empty", "it is not valid JSON (...)", "it nests deeper than 64 levels ...".
    std::string problem;
};

// The one reader of the JSON files the game keeps or is handed (saves,
// component files, the stand-ins' files, remote configuration): a file larger
// than the limits is refused before it is read, and the text is checked
// against the limits before it is parsed, so nothing read from it is deeper
// or larger than they allow. Logs nothing: the caller reports the problem
// with its own words and decides what happens to the file.
// When `text` is given, it receives the file's bytes as they were read (nothing
// when the file is missing, larger than the limits or cannot be read).
FileRead ReadJsonFile(const std::filesystem::path& path, const ParseLimits& limits = {},
                      std::optional<std::string>* text = nullptr);

}  // namespace engine::json
