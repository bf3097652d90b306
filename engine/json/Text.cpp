/*
 * Turns JSON values into text and text into JSON values. Writing goes through a TextWriter, with
 * the byte-order mark added first for files; ObjectFileText keeps one writer across calls, so its
 * fields go between construction and Finish. Reading drops the mark, scans the raw bytes against
 * the limits and only then builds the tree, so a document that is too deep is refused before a
 * tree exists.
 */
#include "engine/json/Text.h"

#include "engine/json/TextWriter.h"
#include "engine/json/TreeBuilder.h"

#include <cstddef>
#include <exception>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace engine::json {
namespace {

// The parser's message without its "[json.exception.parse_error.101] " tag.
std::string Reason(std::string_view message) {
    if (!message.empty() && message.front() == '[') {
        const auto close = message.find("] ");
        if (close != std::string_view::npos) message.remove_prefix(close + 2);
    }
    return std::string(message);
}

}  // namespace

std::string ToText(const Json& value, bool pretty) {
    TextWriter writer(pretty);
    writer.Write(value);
    return writer.Take();
}

std::string ToFileText(const Json& value, bool pretty) {
    TextWriter writer(pretty);
    writer.Append(kByteOrderMark);
    writer.Write(value);
    return writer.Take();
}

void ToFileText(const Json& value, std::string& text, bool pretty) {
    // The string moves into the writer, which clears it and writes into its room, and moves back
    // at the end. The old content is gone even if writing fails halfway.
    TextWriter writer(pretty, std::move(text));
    writer.Append(kByteOrderMark);
    writer.Write(value);
    text = writer.Take();
}

ObjectFileText::ObjectFileText(std::string buffer) : writer_(std::make_unique<TextWriter>(true, std::move(buffer))) {
    writer_->Append(kByteOrderMark);
    writer_->BeginObject();
}

// Defined here because the header only declares TextWriter, and unique_ptr needs the complete type
// to destroy it.
ObjectFileText::~ObjectFileText() = default;

void ObjectFileText::Field(std::string_view name, const Json& value) {
    writer_->Key(name);
    writer_->Write(value);
}

TextWriter& ObjectFileText::FieldWriter(std::string_view name) {
    // The key is in the text from here on, so exactly one value has to follow before the next
    // field or Finish; otherwise the result is not valid JSON.
    writer_->Key(name);
    return *writer_;
}

std::string ObjectFileText::Finish() {
    writer_->EndObject();
    return writer_->Take();
}

std::size_t NestingDepth(const Json& value) {
    std::size_t deepest = 0;
    // Each entry pairs a value with the number of containers around it. For [[1]] the outer array
    // enters with 0 and gives 1, the inner one enters with 1 and gives 2, and the number is
    // skipped. An empty container still counts as a level.
    std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        // Copies the pair, so that it stays usable after the pop and while new entries grow the
        // vector.
        const auto [current, depth] = pending.back();
        pending.pop_back();
        if (!current->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const Json& child : *current) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

std::optional<std::string> CheckLimits(std::string_view text, const ParseLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return "it is " + std::to_string(text.size()) + " bytes long, more than the " +
               std::to_string(limits.maxBytes) + " a document may be";
    }
    // The bytes that matter are few: the scan skips the others in a tight
    // loop, outside texts and inside them alike.
    enum : unsigned char { kPlain, kQuote, kBackslash, kOpen, kClose };
    static constexpr auto kKinds = [] {
        // Bytes that are not set below stay 0, which is kPlain.
        std::array<unsigned char, 256> kinds{};
        kinds['"'] = kQuote;
        kinds['\\'] = kBackslash;
        kinds['['] = kOpen;
        kinds['{'] = kOpen;
        kinds[']'] = kClose;
        kinds['}'] = kClose;
        return kinds;
    }();
    const auto kindAt = [&](std::size_t i) { return kKinds[static_cast<unsigned char>(text[i])]; };
    const std::size_t size = text.size();
    std::size_t depth = 0;
    std::size_t i = 0;
    while (i < size) {
        while (i < size && kindAt(i) == kPlain) ++i;
        if (i == size) break;
        switch (kindAt(i)) {
            case kQuote: {
                // A text: up to its closing quote (or the end), escapes skipped.
                const std::size_t textStart = ++i;
                while (i < size) {
                    const unsigned char kind = kindAt(i);
                    if (kind == kQuote) break;
                    // A backslash takes the next byte with it, so an escaped quote does not end
                    // the text. When the backslash is the last byte of the input, this steps one
                    // past the end; the min below brings the measured length back within the
                    // input.
                    i += kind == kBackslash ? 2 : 1;
                }
                const std::size_t closing = std::min(i, size);
                if (closing - textStart > limits.maxTextBytes) {
                    return "it holds a text of more than " + std::to_string(limits.maxTextBytes) + " bytes at byte " +
                           std::to_string(textStart);
                }
                ++i;
                break;
            }
            case kOpen:
                // Depth counts the containers open at this point, so with a limit of 64 the 64th
                // level passes and the 65th is refused. Brackets inside texts do not reach this
                // case, as the quote case has stepped over them.
                if (++depth > limits.maxDepth) {
                    return "it nests deeper than " + std::to_string(limits.maxDepth) + " levels at byte " +
                           std::to_string(i);
                }
                ++i;
                break;
            case kClose:
                // A stray closing bracket must not wrap the unsigned depth round to a huge value,
                // which would make the next container look too deep.
                if (depth > 0) --depth;
                ++i;
                break;
            default:
                // A backslash outside a text means nothing here.
                ++i;
                break;
        }
    }
    return std::nullopt;
}

std::optional<Json> Parse(std::string_view text, std::string* error, const ParseLimits& limits) {
    // Dropped before the check, so the mark does not count towards the size limit, and byte
    // positions in the limit messages start after it.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    if (std::optional<std::string> beyond = CheckLimits(text, limits)) {
        if (error != nullptr) *error = std::move(*beyond);
        return std::nullopt;
    }
    return ParseChecked(text, error);
}

std::optional<Json> ParseChecked(std::string_view text, std::string* error) {
    try {
        std::string message;
        std::optional<Json> tree = BuildTree(text, &message);
        if (!tree && error != nullptr) *error = Reason(message);
        return tree;
    } catch (const std::exception& e) {
        // A failure that arrives as an exception ends like one that BuildTree returns: no value,
        // and a reason if the caller asked for one.
        if (error != nullptr) *error = Reason(e.what());
        return std::nullopt;
    }
}

}  // namespace engine::json
