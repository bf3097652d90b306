/*
 * Writes a signed tick count as text in a constant, a culture-dependent or a custom layout. Each
 * call first splits the ticks into a sign and the parts of the absolute value, and the writers
 * then work from those parts alone. The format string picks the writer: the standard one-letter
 * forms are tested first, any other single character is refused, and longer strings are scanned
 * from left to right as custom formats. Format errors leave as exceptions, so no partial text is
 * returned.
 */
#include "engine/text/Duration.h"

#include <stdexcept>

namespace engine::text {
namespace {

// The parts describe the absolute value, with the sign held apart, so none of them is negative.
struct Parts {
    bool negative = false;
    std::uint64_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int fraction = 0;  // ticks within the second, 0 to 9,999,999
};

Parts Split(std::int64_t ticks) {
    Parts parts;
    parts.negative = ticks < 0;
    // Negating in unsigned arithmetic keeps the lowest 64-bit value valid; its size, 2^63, does
    // not fit in a signed 64-bit integer.
    const std::uint64_t total = parts.negative ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks)
                                               : static_cast<std::uint64_t>(ticks);
    // Each division takes one unit and passes its remainder down: 900,610,000,000 ticks are 1 day
    // with 36,610,000,000 left, then 1 hour, 1 minute, 1 second and no fraction.
    parts.days = total / static_cast<std::uint64_t>(kTicksPerDay);
    std::uint64_t rest = total % static_cast<std::uint64_t>(kTicksPerDay);
    parts.hours = static_cast<int>(rest / static_cast<std::uint64_t>(kTicksPerHour));
    rest %= static_cast<std::uint64_t>(kTicksPerHour);
    parts.minutes = static_cast<int>(rest / static_cast<std::uint64_t>(kTicksPerMinute));
    rest %= static_cast<std::uint64_t>(kTicksPerMinute);
    parts.seconds = static_cast<int>(rest / static_cast<std::uint64_t>(kTicksPerSecond));
    parts.fraction = static_cast<int>(rest % static_cast<std::uint64_t>(kTicksPerSecond));
    return parts;
}

// The width is a minimum: a longer value is written in full and never cut.
void AppendPadded(std::string& out, std::uint64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    }
    out += digits;
}

// The first `digits` digits of the seven-digit fraction.
std::string FractionDigits(int fraction, int digits) {
    // Padding to seven first puts the tenths in front: 500 ticks become "0000500", so three digits
    // give "000". The rest is cut off, not rounded, so a fraction cannot carry into the seconds.
    std::string all;
    AppendPadded(all, static_cast<std::uint64_t>(fraction), 7);
    return all.substr(0, static_cast<std::size_t>(digits));
}

std::string TrimZeros(std::string digits) {
    // An all-zero text becomes empty, which callers rely on to leave the fraction out.
    const auto last = digits.find_last_not_of('0');
    digits.erase(last == std::string::npos ? 0 : last + 1);
    return digits;
}

[[noreturn]] void Fail(std::string_view what, std::string_view format) {
    throw std::invalid_argument("Duration format \"" + std::string(format) + "\": " + std::string(what));
}

// This form takes no culture, so its signs and separators are the same everywhere.
std::string Constant(const Parts& parts) {
    std::string out = parts.negative ? "-" : "";
    if (parts.days > 0) {
        out += std::to_string(parts.days) + ".";
    }
    AppendPadded(out, static_cast<std::uint64_t>(parts.hours), 2);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(parts.minutes), 2);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(parts.seconds), 2);
    if (parts.fraction != 0) {
        out += '.';
        out += FractionDigits(parts.fraction, 7);
    }
    return out;
}

std::string General(const Parts& parts, bool longForm, const Culture& culture) {
    std::string out = parts.negative ? culture.negativeSign : "";
    if (longForm || parts.days > 0) {
        out += std::to_string(parts.days) + ":";
    }
    AppendPadded(out, static_cast<std::uint64_t>(parts.hours), longForm ? 2 : 1);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(parts.minutes), 2);
    out += ':';
    AppendPadded(out, static_cast<std::uint64_t>(parts.seconds), 2);
    // For 15,000,000 ticks the short form trims this to "5" and writes 0:00:01 before the mark;
    // the long form keeps "5000000" and writes 0:00:00:01. Only the short form can end up with no
    // fraction and no mark.
    const std::string fraction = longForm ? FractionDigits(parts.fraction, 7) : TrimZeros(FractionDigits(parts.fraction, 7));
    if (!fraction.empty()) {
        out += culture.decimalSeparator;
        out += fraction;
    }
    return out;
}

std::size_t RunLength(std::string_view format, std::size_t pos) {
    std::size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) {
        ++end;
    }
    return end - pos;
}

// Takes the length from the lead byte alone, so a literal of several bytes is copied or reported
// whole. It does not check the bytes that follow.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::string Custom(const Parts& parts, std::string_view format) {
    std::string out;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char ch = format[pos];
        switch (ch) {
            case 'd': {
                const std::size_t run = RunLength(format, pos);
                // The run length is the minimum number of digits, so "d" still writes 12 days as
                // "12".
                if (run > 8) Fail("more than eight 'd'", format);
                AppendPadded(out, parts.days, static_cast<int>(run));
                pos += run;
                break;
            }
            case 'h':
            case 'm':
            case 's': {
                const std::size_t run = RunLength(format, pos);
                if (run > 2) Fail(std::string("more than two '") + ch + "'", format);
                const int value = ch == 'h' ? parts.hours : ch == 'm' ? parts.minutes : parts.seconds;
                AppendPadded(out, static_cast<std::uint64_t>(value), static_cast<int>(run));
                pos += run;
                break;
            }
            case 'f':
            case 'F': {
                const std::size_t run = RunLength(format, pos);
                if (run > 7) Fail(std::string("more than seven '") + ch + "'", format);
                const std::string digits = FractionDigits(parts.fraction, static_cast<int>(run));
                // Trimming affects only these digits. A quoted point before them is already
                // written, so "s'.'FF" at exactly five seconds gives "5.".
                out += ch == 'f' ? digits : TrimZeros(digits);
                pos += run;
                break;
            }
            case '\'':
            case '"': {
                // A quoted part ends at the next quote of the same kind. The other kind, and a
                // backslash, are plain text inside it.
                const auto close = format.find(ch, pos + 1);
                if (close == std::string_view::npos) Fail("an unclosed quote", format);
                out += format.substr(pos + 1, close - pos - 1);
                pos = close + 1;
                break;
            }
            case '\\': {
                if (pos + 1 >= format.size()) Fail("a '\\' at the end", format);
                const std::size_t length = Utf8Length(static_cast<unsigned char>(format[pos + 1]));
                // substr stops at the end of the format if the character is cut short, and the
                // loop condition then accepts a position past the end.
                out += format.substr(pos + 1, length);
                pos += 1 + length;
                break;
            }
            case '%': {
                if (pos + 1 >= format.size() || format[pos + 1] == '%') Fail("a '%' without a specifier", format);
                // Only the mark is skipped; the next pass handles the specifier. Its use is to
                // make a lone specifier two characters long, which gets it past the one-character
                // check in FormatDuration.
                ++pos;
                break;
            }
            default:
                Fail(std::string("the literal '") + std::string(format.substr(pos, Utf8Length(static_cast<unsigned char>(ch)))) +
                         "' must be quoted or escaped",
                     format);
        }
    }
    return out;
}

}  // namespace

std::string FormatDuration(std::int64_t ticks) { return Constant(Split(ticks)); }

std::string FormatDuration(std::int64_t ticks, std::string_view format, const Culture& culture) {
    const Parts parts = Split(ticks);
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        return Constant(parts);
    }
    if (format == "g") {
        return General(parts, false, culture);
    }
    if (format == "G") {
        return General(parts, true, culture);
    }
    // This must come before the custom scan, which would otherwise accept a lone "h" or "d".
    if (format.size() == 1) {
        Fail("not a standard form (write one custom specifier alone as \"%h\")", format);
    }
    return Custom(parts, format);
}

}  // namespace engine::text
