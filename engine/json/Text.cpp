#include "engine/json/Text.h"

#include "engine/log/Log.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <exception>
#include <algorithm>
#include <utility>
#include <vector>

namespace engine::json {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::size_t kIndent = 4;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when
// the bytes there are not one (stray continuation, overlong form, surrogate,
// past U+10FFFF, cut short).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    const std::size_t left = text.size() - at;
    if (lead >= 0xC2 && lead <= 0xDF) {
        return left >= 2 && IsContinuation(byte(1)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !IsContinuation(byte(1)) || !IsContinuation(byte(2))) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;
        if (lead == 0xED && byte(1) > 0x9F) return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !IsContinuation(byte(1)) || !IsContinuation(byte(2)) || !IsContinuation(byte(3))) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;
        if (lead == 0xF4 && byte(1) > 0x8F) return 0;
        return 4;
    }
    return 0;
}

}  // namespace

namespace detail {

class TextWriter {
public:
    explicit TextWriter(bool pretty, std::string buffer = {}) : pretty_(pretty), out_(std::move(buffer)) {
        out_.clear();
        stack_.clear();
    }

    // Writes the value without recursion, so any depth the parser accepted
    // can be written back.
    void Write(const Json& root) {
        Open(root);
        while (!stack_.empty()) {
            Frame& frame = stack_.back();
            if (frame.next == frame.end) {
                const bool object = frame.object;
                stack_.pop_back();
                NewLine();
                out_ += object ? '}' : ']';
                continue;
            }
            if (!frame.first) out_ += ',';
            frame.first = false;
            NewLine();
            if (frame.object) {
                String(frame.next.key());
                out_ += pretty_ ? ": " : ":";
            }
            const Json& value = *frame.next;
            ++frame.next;
            Open(value);  // may grow the stack: `frame` is not used after this
        }
    }

    std::string Take() {
        if (replacedBytes_ > 0) {
            log::Warning("JSON text: " + std::to_string(replacedBytes_) +
                         " bytes of invalid UTF-8 were written as U+FFFD");
        }
        return std::move(out_);
    }

    void Append(std::string_view text) { out_ += text; }

    // An object written one field at a time: its fields are written one
    // level in.
    void BeginObject() {
        out_ += '{';
        base_ = 1;
        firstField_ = true;
    }
    void Field(std::string_view name, const Json& value) {
        if (!firstField_) out_ += ',';
        firstField_ = false;
        NewLine();
        String(name);
        out_ += pretty_ ? ": " : ":";
        Write(value);
    }
    void EndObject() {
        base_ = 0;
        if (!firstField_) NewLine();
        out_ += '}';
    }

private:
    struct Frame {
        Json::const_iterator next;
        Json::const_iterator end;
        bool object = false;
        bool first = true;
    };

    void NewLine() {
        if (!pretty_) return;
        out_ += '\n';
        out_.append((stack_.size() + base_) * kIndent, ' ');
    }

    // Writes a scalar or an empty container whole; opens any other container.
    void Open(const Json& value) {
        switch (value.type()) {
            case Json::value_t::object:
            case Json::value_t::array: {
                const bool object = value.is_object();
                if (value.empty()) {
                    out_ += object ? "{}" : "[]";
                } else {
                    out_ += object ? '{' : '[';
                    stack_.push_back({value.cbegin(), value.cend(), object, true});
                }
                break;
            }
            case Json::value_t::string:
                String(value.get_ref<const std::string&>());
                break;
            case Json::value_t::boolean:
                out_ += value.get<bool>() ? "true" : "false";
                break;
            case Json::value_t::number_integer:
                Number(value.get<std::int64_t>());
                break;
            case Json::value_t::number_unsigned:
                Number(value.get<std::uint64_t>());
                break;
            case Json::value_t::number_float:
                Real(value.get<double>());
                break;
            case Json::value_t::binary:
                out_ += value.dump();
                break;
            case Json::value_t::null:
            case Json::value_t::discarded:
                out_ += "null";
                break;
        }
    }

    template <class Integer>
    void Number(Integer number) {
        char text[24];
        const auto written = std::to_chars(text, text + sizeof text, number);
        out_.append(text, written.ptr);
    }

    // The shortest text that reads back as the same double; whole numbers keep
    // a ".0" so that they read back as reals.
    void Real(double number) {
        if (!std::isfinite(number)) {
            out_ += "null";
            return;
        }
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, number);
        const std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
        out_ += digits;
        if (digits.find_first_of(".e") == std::string_view::npos) out_ += ".0";
    }

    void String(std::string_view text) {
        out_ += '"';
        std::size_t plainFrom = 0;
        const auto flush = [&](std::size_t upTo) { out_.append(text.substr(plainFrom, upTo - plainFrom)); };
        for (std::size_t i = 0; i < text.size();) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte >= 0x20 && byte != '"' && byte != '\\' && byte < 0x80) {
                ++i;
                continue;
            }
            if (byte >= 0x80) {
                const std::size_t length = Utf8SequenceLength(text, i);
                if (length > 0) {
                    i += length;
                    continue;
                }
                flush(i);
                out_ += kReplacementCharacter;
                ++replacedBytes_;
                plainFrom = ++i;
                continue;
            }
            flush(i);
            Escape(byte);
            plainFrom = ++i;
        }
        flush(text.size());
        out_ += '"';
    }

    void Escape(unsigned char byte) {
        switch (byte) {
            case '"': out_ += "\\\""; return;
            case '\\': out_ += "\\\\"; return;
            case '\b': out_ += "\\b"; return;
            case '\f': out_ += "\\f"; return;
            case '\n': out_ += "\\n"; return;
            case '\r': out_ += "\\r"; return;
            case '\t': out_ += "\\t"; return;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                out_ += "\\u00";
                out_ += kHex[byte >> 4];
                out_ += kHex[byte & 0x0F];
            }
        }
    }

    // The containers open on the way down, in one list per thread kept for
    // every writer: a writer finishes each value before the next one can
    // start, so they never share it at once, and its room is reused.
    static std::vector<Frame>& OpenContainers() {
        thread_local std::vector<Frame> open;
        return open;
    }

    bool pretty_;
    std::string out_;
    std::vector<Frame>& stack_ = OpenContainers();
    std::size_t replacedBytes_ = 0;
    std::size_t base_ = 0;
    bool firstField_ = true;
};

}  // namespace detail

namespace {

using detail::TextWriter;

// The parser's message without its "[json.exception.parse_error.101] " tag.
std::string Reason(const std::exception& e) {
    std::string_view message = e.what();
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
    TextWriter writer(pretty, std::move(text));
    writer.Append(kByteOrderMark);
    writer.Write(value);
    text = writer.Take();
}

ObjectFileText::ObjectFileText(std::string buffer) : writer_(std::make_unique<TextWriter>(true, std::move(buffer))) {
    writer_->Append(kByteOrderMark);
    writer_->BeginObject();
}

ObjectFileText::~ObjectFileText() = default;

void ObjectFileText::Field(std::string_view name, const Json& value) { writer_->Field(name, value); }

std::string ObjectFileText::Finish() {
    writer_->EndObject();
    return writer_->Take();
}

std::size_t NestingDepth(const Json& value) {
    std::size_t deepest = 0;
    std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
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
    std::size_t depth = 0;
    bool inText = false;
    bool escaped = false;
    std::size_t textStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
            if (inText && i - textStart >= limits.maxTextBytes) {
                return "it holds a text of more than " + std::to_string(limits.maxTextBytes) + " bytes at byte " +
                       std::to_string(textStart);
            }
            continue;
        }
        switch (c) {
            case '"':
                inText = true;
                textStart = i + 1;
                break;
            case '[':
            case '{':
                if (++depth > limits.maxDepth) {
                    return "it nests deeper than " + std::to_string(limits.maxDepth) + " levels at byte " +
                           std::to_string(i);
                }
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

std::optional<Json> Parse(std::string_view text, std::string* error, const ParseLimits& limits) {
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    if (std::optional<std::string> beyond = CheckLimits(text, limits)) {
        if (error != nullptr) *error = std::move(*beyond);
        return std::nullopt;
    }
    return ParseChecked(text, error);
}

std::optional<Json> ParseChecked(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error != nullptr) *error = Reason(e);
        return std::nullopt;
    }
}

}  // namespace engine::json
