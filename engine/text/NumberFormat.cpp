/*
 * Formats numbers by turning them into decimal digits, rounding those digits and laying them out
 * for a culture. A format is first tested as a standard one, a letter with an optional precision;
 * otherwise it goes to the custom formatter. Floating-point values choose between shortest and
 * exact digits before they reach the layout code shared with integers, while integers handle their
 * plain decimal and hexadecimal forms themselves. Rounding comes before the sign is chosen, so a
 * negative value that rounds to zero is written without one.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/text/DecimalDigits.h"
#include "engine/text/NumberFormatShared.h"

namespace engine::text {
namespace {

using detail::AppendExponent;

// The cap bounds the padding a format can ask for and keeps the parsing of the precision from
// overflowing.
constexpr int kMaxPrecision = 999;

// The origin of the digits matters only in the general form, where it sets when an exponent is
// used.
enum class Source { Double, Float, Integer };

struct StandardFormat {
    char letter = 'G';
    int precision = -1;  // -1: none given
};

[[noreturn]] void Fail(std::string_view what, std::string_view format) {
    throw std::invalid_argument("Number format \"" + std::string(format) + "\": " + std::string(what));
}

bool IsAsciiLetter(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A letter followed by digits only is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, StandardFormat& out) {
    if (format.empty()) {
        out = {};
        return true;
    }
    // Any letter passes here, even one without a meaning; FormatDigits refuses those later. "F2"
    // gives F and 2, while "0.00" is left to the custom formatter.
    if (!IsAsciiLetter(format[0]) || format.size() > 10) {
        return false;
    }
    if (!std::all_of(format.begin() + 1, format.end(), IsDigit)) {
        return false;
    }
    out.letter = format[0];
    out.precision = -1;
    if (format.size() > 1) {
        int precision = 0;
        for (char ch : format.substr(1)) {
            precision = precision * 10 + (ch - '0');
            // Too large a precision throws instead of falling back to a custom format.
            if (precision > kMaxPrecision) {
                Fail("precision above " + std::to_string(kMaxPrecision), format);
            }
        }
        out.precision = precision;
    }
    return true;
}

char Upper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

// Sizes apply from the right and the last one repeats: 1234567 becomes 1,234,567 with the sizes
// {3} and 12,34,567 with {3, 2}. A size of zero or less ends the grouping and leaves the remaining
// digits together.
std::string Group(std::string_view digits, const Culture& culture) {
    const auto& sizes = culture.groupSizes;
    if (sizes.empty() || culture.groupSeparator.empty()) {
        return std::string(digits);
    }
    std::vector<std::string_view> groups;
    int end = static_cast<int>(digits.size());
    std::size_t index = 0;
    int size = std::max(0, sizes[0]);
    // The strict comparison keeps a separator from appearing before the first digit.
    while (size > 0 && end > size) {
        groups.push_back(digits.substr(static_cast<std::size_t>(end - size), static_cast<std::size_t>(size)));
        end -= size;
        if (index + 1 < sizes.size()) {
            size = std::max(0, sizes[++index]);
        }
    }
    std::string out(digits.substr(0, static_cast<std::size_t>(end)));
    // The groups were collected from right to left, so they are written in reverse.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        out += culture.groupSeparator;
        out += *it;
    }
    return out;
}

// The digits of a fixed-point text without sign, after rounding to `decimals`.
std::string Fixed(DecimalDigits& number, int decimals, bool grouped, const Culture& culture) {
    // Digits before the point plus decimals give the number to keep. The caller's number is
    // changed on purpose, so that it can see whether the value became zero.
    RoundDigits(number, number.scale + decimals);
    const auto& dig = number.digits;
    std::string whole;
    if (number.scale > 0) {
        for (int i = 0; i < number.scale; ++i) {
            // Positions past the held digits are zeros that were trimmed: 12 with scale 4 is
            // written as 1200.
            whole += static_cast<std::size_t>(i) < dig.size() ? dig[static_cast<std::size_t>(i)] : '0';
        }
    } else {
        whole = "0";
    }
    std::string out = grouped ? Group(whole, culture) : whole;
    if (decimals > 0) {
        out += culture.decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            // A negative index is a zero between the point and the first digit: 0.05 has the digit
            // 5 and scale -1, so its first decimal has index -1 and its second has index 0.
            const int index = number.scale + i;
            out += (index >= 0 && static_cast<std::size_t>(index) < dig.size()) ? dig[static_cast<std::size_t>(index)] : '0';
        }
    }
    return out;
}

std::string Signed(const DecimalDigits& number, std::string body, const Culture& culture) {
    // This needs the number after rounding; with the unrounded one, -0.001 at two decimals would
    // come out as -0.00.
    if (number.negative && !number.IsZero()) {
        return culture.negativeSign + body;
    }
    return body;
}

// Expects digits that are already rounded; maxDigits only decides between plain and exponent
// notation.
std::string General(DecimalDigits number, int maxDigits, char letter, const Culture& culture) {
    int digPos = number.scale;
    bool scientific = false;
    // A scale of -3 is still plain, so 0.0001 is written in full, while 0.00001 has scale -4 and
    // becomes 1E-05.
    if (!number.IsZero() && (digPos > maxDigits || digPos < -3)) {
        digPos = 1;
        scientific = true;
    }
    const auto& dig = number.digits;
    std::size_t cur = 0;
    std::string out;
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i) {
            out += cur < dig.size() ? dig[cur++] : '0';
        }
    } else {
        out += '0';
    }
    if (cur < dig.size() || digPos < 0) {
        out += culture.decimalSeparator;
        for (; digPos < 0; ++digPos) {
            out += '0';
        }
        out.append(dig, cur, std::string::npos);
    }
    if (scientific) {
        AppendExponent(out, number.scale - 1, letter == 'g' || letter == 'r' ? 'e' : 'E', 2, true, culture);
    }
    return Signed(number, out, culture);
}

std::string Scientific(DecimalDigits number, int precision, char letter, const Culture& culture) {
    // One digit stands before the point, so 1234.5 at precision 2 keeps three digits and gives
    // 1.23E+003.
    RoundDigits(number, precision + 1);
    const auto& dig = number.digits;
    std::string out(1, dig.empty() ? '0' : dig[0]);
    if (precision > 0) {
        out += culture.decimalSeparator;
        for (int i = 1; i <= precision; ++i) {
            out += static_cast<std::size_t>(i) < dig.size() ? dig[static_cast<std::size_t>(i)] : '0';
        }
    }
    // Zero has scale 0, which would otherwise give an exponent of -1.
    AppendExponent(out, number.IsZero() ? 0 : number.scale - 1, letter, 3, true, culture);
    return Signed(number, out, culture);
}

std::string Percent(DecimalDigits number, int precision, const Culture& culture) {
    // Moving the scale multiplies by 100 without any error, and before rounding: 0.125 becomes
    // 12.5. Zero must keep scale 0, or its whole part would be written as "00".
    if (!number.IsZero()) {
        number.scale += 2;
    }
    const std::string body = Fixed(number, precision, true, culture);
    // The pattern is chosen after Fixed has rounded, so a tiny negative value that rounds to zero
    // takes the positive one.
    const bool negative = number.negative && !number.IsZero();
    const std::string& pattern = negative ? culture.percentNegativePattern : culture.percentPositivePattern;
    std::string out;
    for (char ch : pattern) {
        if (ch == 'n') {
            out += body;
        } else if (ch == '%') {
            out += culture.percentSymbol;
        } else if (ch == '-') {
            out += culture.negativeSign;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string FormatDigits(const DecimalDigits& exact, Source source, const StandardFormat& standard, std::string_view format,
                         const Culture& culture) {
    switch (Upper(standard.letter)) {
        case 'F':
        case 'N': {
            DecimalDigits number = exact;
            const int decimals = standard.precision < 0 ? culture.numberDecimalDigits : standard.precision;
            // Signed takes the number by reference, so it reads the rounded value in whichever
            // order the arguments are evaluated.
            return Signed(number, Fixed(number, decimals, Upper(standard.letter) == 'N', culture), culture);
        }
        case 'P':
            return Percent(exact, standard.precision < 0 ? culture.percentDecimalDigits : standard.precision, culture);
        case 'E':
            return Scientific(exact, standard.precision < 0 ? 6 : standard.precision, standard.letter, culture);
        case 'G':
        case 'R': {
            // A precision of 0 counts as none given, and R ignores its precision. With G5, 123456
            // is rounded to the digits 12346 but still has scale 6, so it is written as
            // 1.2346E+05.
            if (standard.precision > 0 && Upper(standard.letter) == 'G') {
                DecimalDigits number = exact;
                RoundDigits(number, standard.precision);
                return General(number, standard.precision, standard.letter, culture);
            }
            const int held = static_cast<int>(exact.digits.size());
            if (source == Source::Integer) {
                // A whole number in the general form is never written with an
                // exponent, whatever its trailing zeros.
                return General(exact, std::max({held, exact.scale, 1}), standard.letter, culture);
            }
            // The limit grows with the digits held, so a double with 17 digits and scale 16 stays
            // plain, while 1E+15, one digit with scale 16, exceeds 15 and takes an exponent.
            return General(exact, std::max(held, source == Source::Float ? 7 : 15), standard.letter, culture);
        }
        default:
            Fail(std::string("unknown standard format '") + standard.letter + "'", format);
    }
}

std::string FormatFloating(double value, Source source, std::string_view format, const Culture& culture) {
    // NaN and the infinities must be handled before the conversion, which returns no digits for
    // them, as it does for zero. Their symbols are returned whatever the format says.
    if (std::isnan(value)) {
        return culture.nanSymbol;
    }
    if (std::isinf(value)) {
        return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
    }
    StandardFormat standard;
    if (!ParseStandard(format, standard)) {
        return detail::FormatCustom(ExactDigits(value), format, culture);
    }
    const char letter = Upper(standard.letter);
    if (letter == 'D' || letter == 'X') {
        Fail("needs a whole number", format);
    }
    // Without a precision the shortest digits are wanted, since the exact ones of 0.1 run on far
    // past the first. The float must be converted as a float, or 0.1f would show digits that only
    // a double needs.
    if ((letter == 'G' && standard.precision <= 0) || letter == 'R') {
        const DecimalDigits shortest =
            source == Source::Float ? ShortestDigits(static_cast<float>(value)) : ShortestDigits(value);
        return FormatDigits(shortest, source, standard, format, culture);
    }
    // An explicit precision rounds the exact value, so a half is a true half and not a product of
    // earlier rounding.
    return FormatDigits(ExactDigits(value), source, standard, format, culture);
}

}  // namespace

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, Source::Double, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return FormatFloating(static_cast<double>(value), Source::Float, format, culture);
}

namespace detail {

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool positiveSign,
                    const Culture& culture) {
    out += letter;
    if (exponent < 0) {
        out += culture.negativeSign;
    } else if (positiveSign) {
        out += culture.positiveSign;
    }
    // Widening before the negation keeps the lowest int from overflowing. The minimum only pads: 5
    // at two digits gives 05, and 308 stays as it is.
    std::string digits = std::to_string(exponent < 0 ? -static_cast<long long>(exponent) : exponent);
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

std::string FormatInteger(bool negative, std::uint64_t magnitude, int bits, std::string_view format, const Culture& culture) {
    const DecimalDigits number = IntegerDigits(negative && magnitude != 0, magnitude);
    StandardFormat standard;
    if (!ParseStandard(format, standard)) {
        return detail::FormatCustom(number, format, culture);
    }
    const char letter = Upper(standard.letter);
    if (letter == 'D' || (letter == 'R')) {
        std::string digits = magnitude == 0 ? "0" : std::to_string(magnitude);
        // The precision counts digits without the sign, so -42 with D5 becomes -00042.
        if (static_cast<int>(digits.size()) < standard.precision) {
            digits.insert(0, static_cast<std::size_t>(standard.precision) - digits.size(), '0');
        }
        return Signed(number, digits, culture);
    }
    if (letter == 'X') {
        // Hexadecimal shows the two's complement in the argument's own width and has no sign: -1
        // in 8 bits is masked to FF.
        std::uint64_t raw = negative ? ~magnitude + 1 : magnitude;
        // Shifting a 64-bit value by 64 is undefined, so the full width skips the mask.
        if (bits < 64) {
            raw &= (std::uint64_t{1} << bits) - 1;
        }
        const char* alphabet = standard.letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
        std::string digits;
        // The lowest four bits come first, hence the insertion at the front. The body runs at
        // least once, so zero gives one digit.
        do {
            digits.insert(digits.begin(), alphabet[raw & 0xF]);
            raw >>= 4;
        } while (raw != 0);
        if (static_cast<int>(digits.size()) < standard.precision) {
            digits.insert(0, static_cast<std::size_t>(standard.precision) - digits.size(), '0');
        }
        return digits;
    }
    return FormatDigits(number, Source::Integer, standard, format, culture);
}

}  // namespace detail

}  // namespace engine::text
