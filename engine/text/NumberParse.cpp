/*
 * Turns number text into a double or a whole number under a culture's signs, separators and
 * currency symbol. A single pass over the text yields a sign, a digit string and a power of ten,
 * and the value is computed only once the whole text has been accepted. Both converters start from
 * that same form, so the real and whole-number readers agree on what counts as a number and differ
 * only in wholeness and range. Failure travels through every step as an empty optional.
 */
#include "engine/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine::text {
namespace {

// Caps a written exponent far beyond the reach of a double, yet low enough that exponent * 10 +
// digit cannot overflow however many digits follow.
constexpr long long kMaxExponent = 9999;

// A number read from text: 0.digits x 10^scale, digits without leading zeros.
struct ScannedNumber {
    bool negative = false;
    // "12.50" becomes digits "1250" with scale 2, and "0.05" becomes "5" with scale -1. A zero
    // value leaves the string empty.
    std::string digits;
    long long scale = 0;
};

bool IsWhite(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Holds a view and a reference, so the text and the culture must outlive it. The position is not
// reset between calls, so each instance serves one Scan.
class Scanner {
public:
    Scanner(std::string_view text, const Culture& culture, NumberStyles styles)
        : text_(text), culture_(culture), styles_(styles) {}

    std::optional<ScannedNumber> Scan() {
        ScannedNumber number;
        bool sign = false;
        bool parentheses = false;
        bool currency = !Has(NumberStyles::AllowCurrencySymbol);  // true: no longer accepted

        for (;;) {
            // Blanks after a sign are refused unless a currency symbol has been read: with "$" as
            // an allowed symbol, "- 5" fails while "-$ 5" passes.
            if (!AtEnd() && IsWhite(Peek()) && Has(NumberStyles::AllowLeadingWhite) && (!sign || currencyAfterSign_)) {
                ++pos_;
                continue;
            }
            if (Has(NumberStyles::AllowLeadingSign) && !sign && (Match(culture_.positiveSign) || MatchNegative(number))) {
                sign = true;
                continue;
            }
            // An opening parenthesis counts as the sign, which bars any other: "(5)-" and "-(5)"
            // both fail.
            if (Has(NumberStyles::AllowParentheses) && !sign && Match("(")) {
                sign = true;
                parentheses = true;
                number.negative = true;
                continue;
            }
            if (!currency && Match(culture_.currencySymbol)) {
                currency = true;
                currencyAfterSign_ = true;
                continue;
            }
            break;
        }

        bool anyDigit = false;
        bool nonZero = false;
        bool decimal = false;
        for (;;) {
            if (!AtEnd() && IsDigit(Peek())) {
                const char ch = text_[pos_++];
                anyDigit = true;
                // Zeros ahead of the first non-zero digit are not stored. Before the decimal mark
                // they change nothing; after it each lowers the scale by one, which keeps 0.digits
                // x 10^scale equal to the text.
                if (ch != '0' || nonZero) {
                    nonZero = true;
                    number.digits += ch;
                    if (!decimal) {
                        ++number.scale;
                    }
                } else if (decimal) {
                    --number.scale;
                }
                continue;
            }
            if (Has(NumberStyles::AllowDecimalPoint) && !decimal && Match(culture_.decimalSeparator)) {
                decimal = true;
                continue;
            }
            if (Has(NumberStyles::AllowThousands) && anyDigit && !decimal && MatchGroupSeparator()) {
                continue;
            }
            break;
        }
        if (!anyDigit) {
            return std::nullopt;
        }

        if (Has(NumberStyles::AllowExponent) && !AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            const std::size_t mark = pos_;
            ++pos_;
            bool negativeExponent = false;
            if (!Match(culture_.positiveSign) && Match(culture_.negativeSign)) {
                negativeExponent = true;
            }
            if (!AtEnd() && IsDigit(Peek())) {
                long long exponent = 0;
                while (!AtEnd() && IsDigit(Peek())) {
                    exponent = std::min(kMaxExponent, exponent * 10 + (text_[pos_++] - '0'));
                }
                number.scale += negativeExponent ? -exponent : exponent;
            } else {
                // Without digits the letter is no exponent. Stepping back leaves it to the
                // trailing loop, where only a currency symbol starting with that letter could
                // still claim it.
                pos_ = mark;
            }
        }

        for (;;) {
            if (!AtEnd() && IsWhite(Peek()) && Has(NumberStyles::AllowTrailingWhite)) {
                ++pos_;
                continue;
            }
            if (Has(NumberStyles::AllowTrailingSign) && !sign && (Match(culture_.positiveSign) || MatchNegative(number))) {
                sign = true;
                continue;
            }
            if (parentheses && Match(")")) {
                parentheses = false;
                continue;
            }
            if (!currency && Match(culture_.currencySymbol)) {
                currency = true;
                continue;
            }
            break;
        }
        // An unclosed parenthesis or leftover text rejects the whole input; no partial value is
        // returned.
        if (parentheses || !AtEnd()) {
            return std::nullopt;
        }
        return number;
    }

private:
    bool Has(NumberStyles flag) const { return HasStyle(styles_, flag); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }

    // Moves the position only on a match. An empty token must not match: an empty group separator
    // would succeed again and again without advancing, and the digit loop would not end.
    bool Match(std::string_view token) {
        if (token.empty() || text_.substr(pos_, token.size()) != token) {
            return false;
        }
        pos_ += token.size();
        return true;
    }

    bool MatchNegative(ScannedNumber& number) {
        if (!Match(culture_.negativeSign)) {
            return false;
        }
        number.negative = true;
        return true;
    }

    // A culture that groups with a no-break space also accepts a plain space.
    bool MatchGroupSeparator() {
        if (Match(culture_.groupSeparator)) {
            return true;
        }
        return culture_.groupSeparator == "\u00A0" && Match(" ");
    }

    std::string_view text_;
    const Culture& culture_;
    NumberStyles styles_;
    std::size_t pos_ = 0;
    bool currencyAfterSign_ = false;
};

std::optional<double> ToDouble(const ScannedNumber& number) {
    if (number.digits.empty()) {
        return 0.0;
    }
    // from_chars expects '.' whatever the locale, so the number is respelled without the culture's
    // marks: "12.5" becomes "0.125e2".
    std::string normalised = "0." + number.digits + "e" + std::to_string(number.scale);
    double value = 0.0;
    const auto result = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
    // The same error code covers too large and too small. The first digit is non-zero, so a scale
    // of 0 or more means at least 0.1 and the error must be overflow; a negative scale means
    // underflow.
    if (result.ec == std::errc::result_out_of_range) {
        if (number.scale < 0) {
            return 0.0;
        }
        return std::nullopt;
    }
    if (result.ec != std::errc{} || !std::isfinite(value)) {
        return std::nullopt;
    }
    return number.negative ? -value : value;
}

std::optional<std::int64_t> ToInt64(ScannedNumber number) {
    // Dropping trailing zeros turns wholeness into a length test: "1.0" shrinks to "1" with scale
    // 1 and passes, while "1.5" keeps two digits against scale 1 and fails.
    const auto last = number.digits.find_last_not_of('0');
    number.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (number.digits.empty()) {
        return 0;
    }
    // The scale is now the count of whole digits, and the largest 64-bit signed value has 19.
    if (number.scale < static_cast<long long>(number.digits.size()) || number.scale > 19) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    // Places past the stored digits count as zero: "1E3" has digits "1" and scale 4, giving 1000.
    for (long long i = 0; i < number.scale; ++i) {
        const auto digit = static_cast<std::uint64_t>(
            static_cast<std::size_t>(i) < number.digits.size() ? number.digits[static_cast<std::size_t>(i)] - '0' : 0);
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    constexpr auto kMaxPositive = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (number.negative) {
        if (value > kMaxPositive + 1) {
            return std::nullopt;
        }
        // The lowest value has a magnitude one above the highest, so it is returned directly
        // instead of being negated from a positive that does not fit.
        return value == kMaxPositive + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(value);
    }
    if (value > kMaxPositive) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text, const Culture& culture, NumberStyles styles) {
    const auto number = Scanner(text, culture, styles).Scan();
    if (!number) {
        return std::nullopt;
    }
    return ToDouble(*number);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, const Culture& culture, NumberStyles styles) {
    const auto number = Scanner(text, culture, styles).Scan();
    if (!number) {
        return std::nullopt;
    }
    return ToInt64(*number);
}

std::optional<int> ParseInt32(std::string_view text, const Culture& culture, NumberStyles styles) {
    const auto value = ParseInt64(text, culture, styles);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<double> ParseDoubleByCultureChain(std::string_view text, NumberStyles styles) {
    // Order decides ambiguous text: if the current culture groups with '.', and the style allows
    // groups, "1.5" is read as 15 and en-US is not tried.
    for (const Culture* culture : {&Culture::Current(), &Culture::EnUs(), &Culture::Invariant()}) {
        if (auto value = ParseDouble(text, *culture, styles)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace engine::text
