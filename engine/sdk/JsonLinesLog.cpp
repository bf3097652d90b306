#include "engine/sdk/JsonLinesLog.h"

#include "engine/io/DataFolder.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"


namespace engine::sdk {

JsonLinesLog::JsonLinesLog(std::string fileName, std::filesystem::path path)
    : fileName_(std::move(fileName)), path_(std::move(path)) {}

JsonLinesLog::~JsonLinesLog() {
    if (out_.is_open()) out_.flush();
}

const std::filesystem::path& JsonLinesLog::Path() const {
    if (path_.empty()) path_ = io::PersistentFilePath(fileName_);
    return path_;
}

bool JsonLinesLog::Open() {
    if (out_.is_open()) return true;
    if (failed_) return false;
    out_.open(Path(), std::ios::out | std::ios::app | std::ios::binary);
    if (!out_.is_open()) {
        failed_ = true;
        log::Error("Cannot write the event file \"" + Path().string() + "\"; its events are dropped");
        return false;
    }
    return true;
}

void JsonLinesLog::Append(const json::Json& record) {
    if (!Open()) return;
    out_ << json::ToText(record, false) << '\n';
    ++count_;
    if (!out_) {
        failed_ = true;
        out_.close();
        log::Error("Writing the event file \"" + Path().string() + "\" failed; its events are dropped");
    }
}

void JsonLinesLog::Flush() {
    if (out_.is_open()) out_.flush();
}

}  // namespace engine::sdk
