/*
 * Keeps, for each thread, the place a read has reached and the innermost file scope, and builds
 * the messages about bad values from them. Path scopes add a segment when they start and drop the
 * last one when they end; the report functions join the segments into a path, quote the value and
 * hand the sentence to ReportRepair, which adds the file name and counts the repair. Scopes must
 * therefore end in the reverse order of their creation, on the thread that created them.
 */
#include "engine/json/ReadPath.h"

#include "engine/log/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::json::detail {
namespace {

// One step of the path. The field name is viewed, not copied, so its characters must stay alive
// until the segment is dropped. Index 0 is a real element, which is why a separate flag tells the
// two kinds apart.
struct Segment {
    std::string_view field;
    std::size_t index = 0;
    bool isIndex = false;
};

struct Place {
    std::string_view root;
    std::vector<Segment> segments;
};

Place& Current() {
    thread_local Place place;
    return place;
}

DocumentScope*& InnermostDocument() {
    thread_local DocumentScope* innermost = nullptr;
    return innermost;
}

// Counted in bytes: of the raw text for strings, of the written JSON for other scalars.
constexpr std::size_t kQuoteLimit = 80;

}  // namespace

}  // namespace engine::json::detail

namespace engine::json {

DocumentScope::DocumentScope(std::string name) : name_(std::move(name)), outer_(detail::InnermostDocument()) {
    detail::InnermostDocument() = this;
}

DocumentScope::~DocumentScope() { detail::InnermostDocument() = outer_; }

std::string CurrentDocument() {
    const DocumentScope* scope = detail::InnermostDocument();
    return scope != nullptr ? scope->Name() : std::string();
}

void ReportRepair(log::Level level, std::string_view message) {
    DocumentScope* scope = detail::InnermostDocument();
    if (scope == nullptr) {
        log::Write(level, message);
        return;
    }
    ++scope->repairs_;
    std::string text(message);
    text += " (file \"";
    text += scope->Name();
    text += "\")";
    log::Write(level, text);
}

}  // namespace engine::json

namespace engine::json::detail {

PathScope::PathScope(std::string_view field) { Current().segments.push_back({field, 0, false}); }

PathScope::PathScope(std::size_t index) { Current().segments.push_back({{}, index, true}); }

PathScope::~PathScope() { Current().segments.pop_back(); }

RootScope::RootScope(std::string_view recordName) {
    Place& place = Current();
    // The outermost record names the root. A record read inside a field finds segments already
    // there, and a base read for its derived record, before a field is entered, finds the root
    // set; neither replaces the name, nor clears it on leaving.
    if (place.segments.empty() && place.root.empty()) {
        place.root = recordName;
        owns_ = true;
    }
}

RootScope::~RootScope() {
    if (owns_) Current().root = {};
}

std::string CurrentPath() {
    const Place& place = Current();
    std::string path(place.root);
    for (const Segment& segment : place.segments) {
        if (segment.isIndex) {
            path += '[';
            path += std::to_string(segment.index);
            path += ']';
        } else {
            // The dot goes between parts only, so without a root name element 3 and its field "id"
            // give "[3].id", and a lone field has no leading dot.
            if (!path.empty()) path += '.';
            path += segment.field;
        }
    }
    return path.empty() ? std::string("(root)") : path;
}

std::string Quote(const Json& value) {
    switch (value.type()) {
        case Json::value_t::array:
            return "an array of " + std::to_string(value.size()) + " values";
        case Json::value_t::object:
            return "an object of " + std::to_string(value.size()) + " fields";
        case Json::value_t::string: {
            // A long text is cut before it is quoted, not after.
            const std::string& whole = value.get_ref<const std::string&>();
            if (whole.size() <= kQuoteLimit) return Json(whole).dump(-1, ' ', false, Json::error_handler_t::replace);
            // The cut can fall inside a multi-byte character. The replace handler turns the broken
            // end into U+FFFD, where the library's default handler would throw while a message is
            // being built.
            return Json(whole.substr(0, kQuoteLimit)).dump(-1, ' ', false, Json::error_handler_t::replace) + "...";
        }
        default: {
            std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
            if (text.size() > kQuoteLimit) {
                text.resize(kQuoteLimit);
                text += "...";
            }
            return text;
        }
    }
}

namespace {

// Warns about a value that stays unread; when the whole read is refused at its
// very start, nothing was read at all, and that is an error.
void Report(const std::string& what) {
    if (Current().segments.empty()) {
        ReportRepair(log::Level::Error, what + "; nothing was read");
    } else {
        ReportRepair(log::Level::Warning, what + "; keeping its default");
    }
}

}  // namespace

void ReportWrongType(const Json& found, std::string_view expected) {
    Report("JSON value \"" + CurrentPath() + "\" holds " + Quote(found) + " where " + std::string(expected) +
           " belongs");
}

void ReportOutOfRange(const Json& found) {
    Report("JSON value \"" + CurrentPath() + "\" holds " + Quote(found) + ", out of range for its type");
}

void ReportRefused(const Json& found, std::string_view reason) {
    Report("JSON value \"" + CurrentPath() + "\" holds " + Quote(found) + " that could not be read (" +
           std::string(reason) + ")");
}

}  // namespace engine::json::detail
