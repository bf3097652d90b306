/*
 * Writes large numbers as short text with a suffix and reads such text back. The string-returning
 * methods call the appending ones, which all end in AppendShown. It rounds with RoundPlain on the
 * stack and falls back to the general formatter for values outside that function's range. Parse
 * strips colour tags and white space, then chooses by the text's shape between the magnitude form,
 * the suffix form and the exponent form. The readers pass their nonzero results through
 * Normalised, so unusual spellings still end in normal form.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/bignum/LargeNumber.h"
#include "engine/bignum/LargeNumberSuffix.h"
#include "engine/text/DecimalDigits.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"

namespace engine {
namespace {

constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";

// True when the value, rounded half away from zero to that many decimals,
// reaches 1000 and so belongs to the next suffix.
bool CarriesToNextSuffix(double value, int decimals) {
    // Keeps the whole digits plus the wanted decimals. 999.996 with two decimals rounds up to
    // 1000, whose scale is 4, while numbers below 1000 have a scale of 3 or less.
    text::DecimalDigits digits = text::ExactDigits(std::abs(value));
    text::RoundDigits(digits, digits.scale + decimals);
    return !digits.IsZero() && digits.scale > 3;
}

// A shown number rounded half away from zero on its exact value: its whole
// digits, then its kept decimals with trailing zeros dropped.
struct Rounded {
    // Holds whole digits and then decimals without a mark between them: 12.35 is "1235" with whole
    // 2 and decimals 2. Below 10^15 there are at most 15 whole digits, so a carry and two decimals
    // fit easily.
    std::array<char, 40> digits{};
    int whole = 0;
    int decimals = 0;
    bool negative = false;
    bool zero = false;
};

// Rounds a number of the plain range (from a millionth up to 10^15) to 0
// or 2 decimals on the stack, as the custom formats "0" and "0.##" round
// it; false outside that range, which the general formatter then writes.
bool RoundPlain(double value, int decimals, Rounded& out) {
    const double magnitude = std::abs(value);
    // These limits also bound the text below. A millionth needs 72 decimals and larger numbers
    // need fewer, so the buffer of 128 is enough.
    if (!std::isfinite(value) || magnitude >= 1e15 || (magnitude != 0.0 && magnitude < 1e-6)) return false;
    out.negative = std::signbit(value);
    if (magnitude == 0.0) {
        out.digits[0] = '0';
        out.whole = 1;
        out.decimals = 0;
        out.zero = true;
        return true;
    }
    // value = M x 2^(e - 53): 53 - e decimals write it exactly.
    int exponent2 = 0;
    std::frexp(magnitude, &exponent2);
    const int precision = std::max(0, 53 - exponent2);
    char buffer[128];
    // The digits are exact, so rounding sees the stored value. The double nearest 1.005 lies
    // slightly below it and is shown as 1.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, precision);
    if (written.ec != std::errc{}) return false;
    const char* point = std::find(buffer, written.ptr, '.');
    const int whole = static_cast<int>(point - buffer);
    const char* fraction = point < written.ptr ? point + 1 : written.ptr;
    const int fractionDigits = static_cast<int>(written.ptr - fraction);
    // One place is kept free in front for a carry.
    int count = 1;
    out.digits[0] = '0';
    for (int i = 0; i < whole; ++i) out.digits[static_cast<std::size_t>(count++)] = buffer[i];
    for (int i = 0; i < decimals; ++i) {
        out.digits[static_cast<std::size_t>(count++)] = i < fractionDigits ? fraction[i] : '0';
    }
    // One digit decides: as the expansion is exact, 5 or more here means half or above.
    const char next = decimals < fractionDigits ? fraction[decimals] : '0';
    if (next >= '5') {
        // Runs of 9 become 0 and the digit before them goes up. The spare 0 in front ends the loop
        // at the latest, so 999.996 turns from "099999" into "100000".
        int i = count - 1;
        while (out.digits[static_cast<std::size_t>(i)] == '9') out.digits[static_cast<std::size_t>(i--)] = '0';
        ++out.digits[static_cast<std::size_t>(i)];
    }
    // Leading zeros of the whole part go, but for one.
    int first = 0;
    // Whole digits fill the places from 0 up to this one, the spare place included. Trimming from
    // the right stops here, so zeros of the whole part such as those in 100 are kept.
    const int wholeEnd = 1 + whole;
    while (first < wholeEnd - 1 && out.digits[static_cast<std::size_t>(first)] == '0') ++first;
    int last = count;
    while (last > wholeEnd && out.digits[static_cast<std::size_t>(last - 1)] == '0') --last;
    std::copy(out.digits.begin() + first, out.digits.begin() + last, out.digits.begin());
    out.whole = wholeEnd - first;
    out.decimals = last - wholeEnd;
    // Marks a value that rounded away to nothing, so that -0.001 is written "0" without a sign.
    out.zero = out.decimals == 0 && out.whole == 1 && out.digits[0] == '0';
    return true;
}

void AppendRounded(std::string& out, const Rounded& rounded, const text::Culture& culture) {
    if (rounded.negative && !rounded.zero) out += culture.negativeSign;
    out.append(rounded.digits.data(), static_cast<std::size_t>(rounded.whole));
    if (rounded.decimals > 0) {
        out += culture.decimalSeparator;
        out.append(rounded.digits.data() + rounded.whole, static_cast<std::size_t>(rounded.decimals));
    }
}

// Appends the shown number and its suffix (in a colour tag when a colour is
// given) in one pass, without a text of its own for either.
void AppendShown(std::string& out, const LargeNumber& value, bool natural, const std::string_view* suffixColor,
                 const text::Culture& culture) {
    if (value.IsZero()) {
        out += '0';
        return;
    }
    // The whole-number rule applies only below 1000. From magnitude 1 up the natural form has two
    // decimals as well.
    const int decimals = natural && value.Magnitude() <= 0 ? 0 : 2;
    // Negative magnitudes have no suffix, so at 0 and below the full value is shown. Above that
    // the coefficient is shown and the suffix carries the rest.
    const double shown = value.Magnitude() <= 0 ? value.ToDouble() : value.Coefficient();
    int magnitude = std::max(value.Magnitude(), 0);
    Rounded rounded;
    if (RoundPlain(shown, decimals, rounded)) {
        // The shown size is below 1000 before rounding, so four whole digits can only mean exactly
        // 1000. It is written as 1 with the next suffix: 999.999 gives "1K".
        if (rounded.whole > 3) {
            if (value.IsNegative()) out += culture.negativeSign;
            out += '1';
            ++magnitude;
        } else {
            AppendRounded(out, rounded, culture);
        }
    } else if (CarriesToNextSuffix(shown, decimals)) {
        if (value.IsNegative()) out += culture.negativeSign;
        out += '1';
        ++magnitude;
    } else {
        // Reached for nonzero sizes under a millionth, which RoundPlain declines.
        out += text::FormatNumber(shown, decimals == 0 ? "0" : "0.##", culture);
    }
    const std::string suffix = MagnitudeSuffix(magnitude);
    if (suffix.empty()) return;
    if (suffixColor != nullptr) {
        // Only the suffix goes inside the tag. A number without a suffix has already returned and
        // gets no tag.
        out.append(kColorOpen).append(*suffixColor).append(">").append(suffix).append(kColorClose);
    } else {
        out += suffix;
    }
}

std::string_view Trim(std::string_view text) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    auto white = [](char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
    while (!text.empty() && white(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && white(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string WithoutColorTags(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.substr(pos, kColorOpen.size()) == kColorOpen) {
            const auto close = text.find('>', pos);
            // An opening tag without its ">" is not removed. The loop stops, and the rest is
            // copied as it stands after it.
            if (close == std::string_view::npos) {
                break;
            }
            pos = close + 1;
        } else if (text.substr(pos, kColorClose.size()) == kColorClose) {
            // Closing tags are dropped without checking that one was opened.
            pos += kColorClose.size();
        } else {
            out += text[pos++];
        }
    }
    if (pos < text.size()) {
        out.append(text.substr(pos));
    }
    return out;
}

bool IsAsciiLetter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

}  // namespace

std::string LargeNumber::ToString(const text::Culture& culture) const {
    std::string out;
    AppendString(out, culture);
    return out;
}

std::string LargeNumber::ToNaturalString(const text::Culture& culture) const {
    std::string out;
    AppendNaturalString(out, culture);
    return out;
}

std::string LargeNumber::ToString(std::string_view suffixColor, const text::Culture& culture) const {
    std::string out;
    AppendString(out, suffixColor, culture);
    return out;
}

std::string LargeNumber::ToNaturalString(std::string_view suffixColor, const text::Culture& culture) const {
    std::string out;
    AppendNaturalString(out, suffixColor, culture);
    return out;
}

void LargeNumber::AppendString(std::string& out, const text::Culture& culture) const {
    AppendShown(out, *this, false, nullptr, culture);
}

void LargeNumber::AppendString(std::string& out, std::string_view suffixColor, const text::Culture& culture) const {
    AppendShown(out, *this, false, &suffixColor, culture);
}

void LargeNumber::AppendNaturalString(std::string& out, const text::Culture& culture) const {
    AppendShown(out, *this, true, nullptr, culture);
}

void LargeNumber::AppendNaturalString(std::string& out, std::string_view suffixColor,
                                      const text::Culture& culture) const {
    AppendShown(out, *this, true, &suffixColor, culture);
}

std::optional<LargeNumber> LargeNumber::Parse(std::string_view text, const text::Culture& culture) {
    const std::string plain = WithoutColorTags(Trim(text));
    // Trims again because removing the tags can expose white space that stood inside them.
    const std::string_view body = Trim(plain);
    if (body.empty()) {
        return std::nullopt;
    }
    // Must come before the letter count, as the slash alone marks this form.
    if (body.find('/') != std::string_view::npos) {
        return ParseMagnitudeForm(body, culture);
    }
    std::size_t letters = 0;
    // Counts letters from the end, so "12.35M" gives 1. "1.5E+4" ends in a digit, gives 0 and goes
    // to the exponent form.
    while (letters < body.size() && IsAsciiLetter(body[body.size() - 1 - letters])) {
        ++letters;
    }
    if (letters == 0) {
        return ParseExponentForm(body, culture);
    }
    const auto magnitude = MagnitudeOfSuffix(body.substr(body.size() - letters));
    // A suffix needs a number before it, so "K" alone is refused.
    if (!magnitude || letters == body.size()) {
        return std::nullopt;
    }
    // Exponents are switched off here, so a number cannot carry both an exponent and a suffix.
    const auto coefficient = text::ParseDouble(body.substr(0, body.size() - letters), culture,
                                               text::kFloatWithThousands & ~text::NumberStyles::AllowExponent);
    if (!coefficient) {
        return std::nullopt;
    }
    return Normalised(*coefficient, *magnitude);
}

std::optional<LargeNumber> LargeNumber::ParseExponentForm(std::string_view text, const text::Culture& culture) {
    const auto marker = text.find_last_of("eE");
    if (marker == std::string_view::npos) {
        const auto value = text::ParseDouble(text, culture);
        if (!value) {
            return std::nullopt;
        }
        return Normalised(*value, 0);
    }
    using text::NumberStyles;
    // The mantissa may not have white space before the marker, though the exponent may have it at
    // the end.
    const auto mantissa = text::ParseDouble(text.substr(0, marker), culture,
                                            text::kFloatWithThousands & ~NumberStyles::AllowExponent &
                                                ~NumberStyles::AllowTrailingWhite);
    const auto exponent = text::ParseInt64(text.substr(marker + 1), culture,
                                           NumberStyles::AllowLeadingSign | NumberStyles::AllowTrailingWhite);
    if (!mantissa || !exponent) {
        return std::nullopt;
    }
    if (*mantissa == 0.0) {
        return LargeNumber();
    }
    // mantissa x 10^exponent = d.ddd x 10^power = (d.ddd x 10^rest) x 1000^steps.
    const text::DecimalDigits digits = text::ShortestDigits(*mantissa);
    // Counted in powers of ten, three to a step, this matches the clamp in Normalised. It prevents
    // overflow in the sum below while huge exponents still saturate or vanish.
    constexpr std::int64_t kPowerLimit = 4LL * kMaxMagnitude * 3;
    const std::int64_t power = std::clamp<std::int64_t>(*exponent, -kPowerLimit, kPowerLimit) + (digits.scale - 1);
    // Rounds down for negative powers too, so rest is 0, 1 or 2: power -4 gives steps -2 and rest
    // 2. "1.5E+4" has power 4, so steps 1 and rest 1, giving 15 at magnitude 1.
    const std::int64_t steps = power >= 0 ? power / 3 : -((-power + 2) / 3);
    const std::int64_t rest = power - 3 * steps;
    const std::string written = digits.digits.substr(0, 1) + "." + digits.digits.substr(1) + "e" + std::to_string(rest);
    double coefficient = 0.0;
    // Reading the shifted decimal text rounds once, where multiplying the mantissa by a power of
    // ten could round again.
    std::from_chars(written.data(), written.data() + written.size(), coefficient);
    return Normalised(digits.negative ? -coefficient : coefficient, steps);
}

std::optional<LargeNumber> LargeNumber::ParseMagnitudeForm(std::string_view text, const text::Culture& culture) {
    const auto slash = text.find('/');
    // Requires exactly one slash, so "1/2/3" is refused.
    if (slash == std::string_view::npos || text.find('/', slash + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto coefficient = text::ParseDouble(text.substr(0, slash), culture);
    const auto magnitude = text::ParseInt64(text.substr(slash + 1), culture, text::NumberStyles::Integer);
    if (!coefficient || !magnitude) {
        return std::nullopt;
    }
    // The 64-bit magnitude goes in unchecked because Normalised clamps it: "1/5000000000" becomes
    // Max().
    return Normalised(*coefficient, *magnitude);
}

}  // namespace engine
