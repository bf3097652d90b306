/*
 * Writes JSON into one growing string, either from a whole value or piece by piece. Write walks a
 * value with a stack of frames instead of recursion, while the Begin, Key, Element and End calls
 * track hand-opened containers in a second stack; the sizes of both together set the indentation,
 * so a whole value can be written under a key opened by hand. Begin and End calls must pair up,
 * and each Key or Element must be followed by one value. Take comes last, because it moves the
 * text out.
 */
#include "engine/json/TextWriter.h"

#include "engine/log/Log.h"

#include <charconv>
#include <cmath>
#include <utility>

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
    // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return left >= 2 && IsContinuation(byte(1)) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The length is tested first, so the bytes after the lead are read only when they exist.
        if (left < 3 || !IsContinuation(byte(1)) || !IsContinuation(byte(2))) return 0;
        // The second byte rules out what the lead byte alone lets through: E0 9F BF would be
        // U+07FF, which fits in two bytes, and ED A0 80 would be the surrogate U+D800.
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;
        if (lead == 0xED && byte(1) > 0x9F) return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !IsContinuation(byte(1)) || !IsContinuation(byte(2)) || !IsContinuation(byte(3))) return 0;
        // The same for four bytes: F0 8F BF BF would be U+FFFF, which fits in three, and F4 90 80
        // 80 would be U+110000, past the last code point.
        if (lead == 0xF0 && byte(1) < 0x90) return 0;
        if (lead == 0xF4 && byte(1) > 0x8F) return 0;
        return 4;
    }
    return 0;
}

}  // namespace

TextWriter::TextWriter(bool pretty, std::string buffer) : pretty_(pretty), out_(std::move(buffer)) {
    out_.clear();
    // Write runs until this stack is empty, so frames left in it would be continued as part of the
    // new text.
    stack_.clear();
}

std::vector<TextWriter::Frame>& TextWriter::OpenContainers() {
    thread_local std::vector<Frame> open;
    return open;
}

void TextWriter::Write(const Json& root) {
    // Scalars and empty containers are written whole here and push no frame, so for them the loop
    // does not run. For {"a":[1]} this writes the brace and pushes a frame; the loop then writes
    // the key, opens the array, writes 1 and closes both, innermost first.
    Open(root);
    while (!stack_.empty()) {
        Frame& frame = stack_.back();
        if (frame.next == frame.end) {
            const bool object = frame.object;
            // Popped before the line break, so that the closing bracket is indented like the line
            // that opened the container.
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

std::string TextWriter::Take() {
    if (replacedBytes_ > 0) {
        log::Warning("JSON text: " + std::to_string(replacedBytes_) + " bytes of invalid UTF-8 were written as U+FFFD");
    }
    return std::move(out_);
}

void TextWriter::BeginObject() {
    out_ += '{';
    // True means that nothing has been written in this container yet: the first entry then gets no
    // comma, and a container closed while still true stays on one line as {} or [].
    opened_.push_back(true);
}

void TextWriter::Key(std::string_view name) {
    NextInOpen();
    String(name);
    out_ += pretty_ ? ": " : ":";
}

void TextWriter::EndObject() {
    const bool empty = opened_.back();
    opened_.pop_back();
    if (!empty) NewLine();
    out_ += '}';
}

void TextWriter::BeginArray() {
    out_ += '[';
    opened_.push_back(true);
}

void TextWriter::Element() { NextInOpen(); }

void TextWriter::EndArray() {
    const bool empty = opened_.back();
    opened_.pop_back();
    if (!empty) NewLine();
    out_ += ']';
}

void TextWriter::Null() { out_ += "null"; }

void TextWriter::NextInOpen() {
    if (!opened_.back()) out_ += ',';
    opened_.back() = false;
    NewLine();
}

void TextWriter::NewLine() {
    if (!pretty_) return;
    out_ += '\n';
    // Both stacks count: inside an array written by Write under a key of one hand-opened object,
    // the indentation is (1 + 1) * 4 = 8 spaces.
    out_.append((stack_.size() + opened_.size()) * kIndent, ' ');
}

void TextWriter::Open(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
        case Json::value_t::array: {
            const bool object = value.is_object();
            if (value.empty()) {
                out_ += object ? "{}" : "[]";
            } else {
                out_ += object ? '{' : '[';
                // The frame holds iterators into the value, so the value must stay unchanged until
                // Write returns.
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
void TextWriter::Number(Integer number) {
    // The longest 64-bit integers, signed or unsigned, take 20 characters, so the conversion
    // cannot run out of room.
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text, number);
    out_.append(text, written.ptr);
}

// The shortest text that reads back as the same double; whole numbers keep a
// ".0" so that they read back as reals.
void TextWriter::Real(double number) {
    // JSON has no form for NaN or infinity, so such a number becomes null and does not read back
    // as a number.
    if (!std::isfinite(number)) {
        out_ += "null";
        return;
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, number);
    const std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
    out_ += digits;
    // 5 becomes "5.0", while "0.5" and "1e+30" already read as reals and stay as they are.
    if (digits.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void TextWriter::String(std::string_view text) {
    out_ += '"';
    // Start of the run of bytes that can be copied unchanged but has not been copied yet. For a"b
    // the quote flushes a, its escape is added, the run restarts at b, and the last flush copies
    // b.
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
            // Steps over one byte only, so each bad byte gets its own replacement: a text ending
            // in the cut-short E2 82 gets two, and the count for the warning rises by two.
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

void TextWriter::Escape(unsigned char byte) {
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

}  // namespace engine::json
