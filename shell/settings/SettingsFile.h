#pragma once

#include "engine/json/Json.h"
#include "engine/json/Values.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// What reading one settings file found.
struct SettingsFileRead {
    enum class State {
        Absent,   // no such file: the record keeps its code defaults
        Loaded,   // read whole into the record
        Invalid,  // present but unusable: see problems
    };
    State state = State::Absent;
    // Each a finished message naming the file and the field.
    std::vector<std::string> problems;
};

namespace settings_file {

// Reads the file as a JSON object into `stored`. Absent when the file does
// not exist; Invalid when it cannot be read or holds no JSON object.
SettingsFileRead ReadObject(const std::filesystem::path& file, engine::json::Json& stored);

// The fields of `stored` that `shape` (a record written with every member
// present) does not have, each a finished message naming the file. A field
// whose shape is not an object (a list, a free JSON value) is not looked into.
std::vector<std::string> UnknownFields(const std::filesystem::path& file, const engine::json::Json& stored,
                                       const engine::json::Json& shape);

// The messages the JSON reader logged while reading, as problems of the file.
std::vector<std::string> ReadProblems(const std::filesystem::path& file, const engine::log::Capture& capture);

}  // namespace settings_file

// Reads a settings file (a JSON object of the record's fields) into a record.
// A field the file leaves out keeps the record's value; a field of the wrong
// type and a field the record does not have make the file invalid. `shape`
// is the record with every optional member present, to tell fields from typos.
// An invalid file leaves the record as it was.
template <class T>
SettingsFileRead ReadSettingsFile(const std::filesystem::path& file, T& record, const T& shape) {
    engine::json::Json stored;
    SettingsFileRead read = settings_file::ReadObject(file, stored);
    if (read.state != SettingsFileRead::State::Loaded) return read;
    read.problems = settings_file::UnknownFields(file, stored, engine::json::ToJson(shape));
    T candidate = record;
    {
        engine::log::Capture capture;
        engine::json::FromJson(stored, candidate);
        for (std::string& problem : settings_file::ReadProblems(file, capture)) read.problems.push_back(std::move(problem));
    }
    if (!read.problems.empty()) {
        read.state = SettingsFileRead::State::Invalid;
        return read;
    }
    record = std::move(candidate);
    return read;
}

}  // namespace game
