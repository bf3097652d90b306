/*
 * Turns a file into checked JSON or a stated problem, running the size check before the read and
 * the limits check before the parse. A missing file returns a default FileRead, apart from the
 * Unreadable results.
 */
#include "engine/json/ReadFile.h"

#include "engine/io/Files.h"

#include <system_error>

namespace engine::json {
namespace {

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

FileRead Unreadable(std::string problem) {
    FileRead read;
    read.outcome = FileRead::Outcome::Unreadable;
    read.problem = std::move(problem);
    return read;
}

}  // namespace

FileRead ReadJsonFile(const std::filesystem::path& path, const ParseLimits& limits, std::optional<std::string>* kept) {
    std::optional<std::string> owned;
    // With `kept` the text lands in the caller's optional, so it is still there when a later check
    // or the parse fails. The reset drops what an earlier call left, even if this one returns
    // early.
    std::optional<std::string>& text = kept != nullptr ? *kept : owned;
    text.reset();
    if (!io::Exists(path)) return {};
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The mark is stripped before the limits are checked, so its bytes are allowed on top of
    // maxBytes. If the size cannot be had, the read below decides.
    if (!error && size > limits.maxBytes + kByteOrderMark.size()) {
        return Unreadable("it is " + std::to_string(size) + " bytes long, more than the " +
                          std::to_string(limits.maxBytes) + " a document may be");
    }
    text = io::ReadAllText(path);
    if (!text) return Unreadable("it cannot be read");
    std::string_view body = *text;
    if (body.substr(0, kByteOrderMark.size()) == kByteOrderMark) body.remove_prefix(kByteOrderMark.size());
    if (IsBlank(body)) return Unreadable("it is empty");
    if (std::optional<std::string> beyond = CheckLimits(body, limits)) return Unreadable(std::move(*beyond));
    std::string reason;
    std::optional<Json> json = ParseChecked(body, &reason);
    if (!json) return Unreadable("it is not valid JSON (" + reason + ")");
    FileRead read;
    read.outcome = FileRead::Outcome::Read;
    read.json = std::move(json);
    return read;
}

}  // namespace engine::json
