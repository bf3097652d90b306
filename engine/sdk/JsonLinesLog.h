#pragma once

#include "engine/json/Json.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine::sdk {

// An append-only file of JSON records, one compact record per line, as the
// local stand-ins of the analytics SDKs keep their events. The file lives in
// the persistent data folder unless a path is given; it is opened on the
// first record, so the data folder may still be chosen until then. A file
// that cannot be written is reported once and the records are dropped.
class JsonLinesLog {
public:
    // A file named fileName in the data folder, or the file at path when set.
    explicit JsonLinesLog(std::string fileName, std::filesystem::path path = {});
    ~JsonLinesLog();
    JsonLinesLog(const JsonLinesLog&) = delete;
    JsonLinesLog& operator=(const JsonLinesLog&) = delete;

    // Writes one record as one line.
    void Append(const json::Json& record);
    // Pushes what was written to the operating system.
    void Flush();
    // The file the records go to.
    const std::filesystem::path& Path() const;
    // How many records were written by this log.
    std::size_t Count() const { return count_; }

private:
    bool Open();

    std::string fileName_;
    mutable std::filesystem::path path_;
    std::ofstream out_;
    bool failed_ = false;
    std::size_t count_ = 0;
};


}  // namespace engine::sdk
