/*
 * Expands composite formats by copying literal text and replacing each braced item with a rendered
 * argument. FormatComposite scans the format once, reading an item's index, alignment and inner
 * format in that order, and then asks the argument to render itself. Numbers go on to the number
 * formatter with the item's format and the culture, while flags and texts ignore both. Padding is
 * added last, around the finished text. An error throws and discards what was built so far.
 */
#include "engine/text/Format.h"

#include <stdexcept>

#include "engine/text/NumberFormat.h"

namespace engine::text {
namespace {

// The limits are tested after each digit, so the next multiplication by 10 stays far below the int
// limit however many digits the format holds.
constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxWidth = 1'000'000;

[[noreturn]] void Fail(std::string_view what, std::string_view format, std::size_t position) {
    throw std::invalid_argument("Format \"" + std::string(format) + "\": " + std::string(what) + " at position " +
                                std::to_string(position));
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char ch : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte
        // letter such as é counts as one.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

std::string FormatArg::Render(std::string_view format, const Culture& culture) const {
    switch (kind_) {
        case Kind::Bool:
            return flag_ ? "True" : "False";
        case Kind::Integer:
            return detail::FormatInteger(negative_, magnitude_, bits_, format, culture);
        case Kind::Float:
            // The value was widened to double for storage; narrowing it back is exact and selects
            // the float overload, which writes 0.1f as 0.1 and not with the extra digits of the
            // double.
            return FormatNumber(static_cast<float>(real_), format, culture);
        case Kind::Double:
            return FormatNumber(real_, format, culture);
        case Kind::Text:
            break;
    }
    return std::string(text_);
}

namespace detail {

std::string FormatComposite(const Culture& culture, std::string_view format, std::span<const FormatArg* const> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const std::size_t n = format.size();
    std::size_t pos = 0;
    while (pos < n) {
        const char ch = format[pos];
        // Doubled braces are tested before anything else, and they are needed even when there are
        // no arguments.
        if (ch == '}') {
            if (pos + 1 < n && format[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            Fail("a lone '}' (write \"}}\" for a brace)", format, pos);
        }
        if (ch != '{') {
            out += ch;
            ++pos;
            continue;
        }
        if (pos + 1 < n && format[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }
        // Errors within the item mostly report this position, where its opening brace stands,
        // rather than where the scan stopped.
        const std::size_t itemStart = pos;
        ++pos;
        if (pos >= n || !IsDigit(format[pos])) {
            Fail("an item without an argument index", format, itemStart);
        }
        int index = 0;
        while (pos < n && IsDigit(format[pos])) {
            index = index * 10 + (format[pos] - '0');
            if (index >= kMaxIndex) {
                Fail("an argument index too large", format, itemStart);
            }
            ++pos;
        }
        // Blanks may follow the index, the comma and the width. They may not precede the index or
        // split the minus sign from its digits, and after the colon they belong to the item's
        // format.
        while (pos < n && format[pos] == ' ') {
            ++pos;
        }
        int width = 0;
        bool leftAlign = false;
        if (pos < n && format[pos] == ',') {
            ++pos;
            while (pos < n && format[pos] == ' ') {
                ++pos;
            }
            if (pos < n && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= n || !IsDigit(format[pos])) {
                Fail("an alignment without digits", format, itemStart);
            }
            while (pos < n && IsDigit(format[pos])) {
                width = width * 10 + (format[pos] - '0');
                if (width >= kMaxWidth) {
                    Fail("an alignment too large", format, itemStart);
                }
                ++pos;
            }
            while (pos < n && format[pos] == ' ') {
                ++pos;
            }
        }
        std::string itemFormat;
        if (pos < n && format[pos] == ':') {
            ++pos;
            for (;;) {
                if (pos >= n) {
                    Fail("an unclosed item", format, itemStart);
                }
                const char c = format[pos];
                if (c == '}') {
                    // A doubled brace counts as an escape here before it can close the item:
                    // "{0:F2}}}" has the inner format "F2}". Without an inner format, "{0}}}"
                    // closes at the first brace and then writes one brace.
                    if (pos + 1 < n && format[pos + 1] == '}') {
                        itemFormat += '}';
                        pos += 2;
                        continue;
                    }
                    break;
                }
                if (c == '{') {
                    if (pos + 1 < n && format[pos + 1] == '{') {
                        itemFormat += '{';
                        pos += 2;
                        continue;
                    }
                    Fail("a '{' inside an item's format", format, pos);
                }
                itemFormat += c;
                ++pos;
            }
        }
        if (pos >= n || format[pos] != '}') {
            Fail("an unclosed item", format, itemStart);
        }
        ++pos;
        // The index is checked only once the whole item has been read, so a syntax error in the
        // item is reported first.
        if (static_cast<std::size_t>(index) >= args.size()) {
            Fail("argument index " + std::to_string(index) + " with only " + std::to_string(args.size()) +
                     " argument(s)",
                 format, itemStart);
        }
        // Rendering happens per item, so one argument may appear several times with different
        // formats.
        const std::string text = args[static_cast<std::size_t>(index)]->Render(itemFormat, culture);
        const std::size_t length = CodePoints(text);
        // The comparison guards the unsigned subtraction. A text of three characters in width 6
        // gets three blanks, and a longer text is kept whole.
        const std::size_t padding = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
        if (!leftAlign) {
            out.append(padding, ' ');
        }
        out += text;
        if (leftAlign) {
            out.append(padding, ' ');
        }
    }
    return out;
}

}  // namespace detail

}  // namespace engine::text
