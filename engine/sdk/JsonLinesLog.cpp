#include "engine/sdk/JsonLinesLog.h"

#include "engine/io/DataFolder.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"

#include <system_error>
#include <vector>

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

namespace {

// A record cut off by a kill while it was written leaves a last line with no
// line end; it is dropped, so that the next record starts a line of its own
// and every line of the file reads as one record. Gives the bytes dropped.
std::uintmax_t DropTornLastLine(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0) return 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    // Back from the end, a block at a time, to the last line end.
    constexpr std::uintmax_t kBlock = 4096;
    std::vector<char> block(kBlock);
    std::uintmax_t end = size;
    while (end > 0) {
        const std::uintmax_t start = end > kBlock ? end - kBlock : 0;
        const auto length = static_cast<std::streamsize>(end - start);
        in.seekg(static_cast<std::streamoff>(start));
        if (!in.read(block.data(), length)) return 0;
        for (std::streamsize i = length; i > 0; --i) {
            if (block[static_cast<std::size_t>(i - 1)] != '\n') continue;
            const std::uintmax_t keep = start + static_cast<std::uintmax_t>(i);
            if (keep == size) return 0;
            in.close();
            std::filesystem::resize_file(path, keep, error);
            return error ? 0 : size - keep;
        }
        end = start;
    }
    in.close();
    std::filesystem::resize_file(path, 0, error);
    return error ? 0 : size;
}

}  // namespace

bool JsonLinesLog::Open() {
    if (out_.is_open()) return true;
    if (failed_) return false;
    if (const std::uintmax_t dropped = DropTornLastLine(Path())) {
        log::Warning("The event file \"" + Path().string() + "\" ended in a record cut off (" +
                     std::to_string(dropped) + " bytes); it is dropped");
    }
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
