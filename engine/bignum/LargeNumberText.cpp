#include <algorithm>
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
    text::DecimalDigits digits = text::ExactDigits(std::abs(value));
    text::RoundDigits(digits, digits.scale + decimals);
    return !digits.IsZero() && digits.scale > 3;
}

// The shown number and its suffix.
struct Shown {
    std::string number;
    std::string suffix;
};

Shown Show(const LargeNumber& value, bool natural, const text::Culture& culture) {
    if (value.IsZero()) {
        return {"0", ""};
    }
    const int decimals = natural && value.Magnitude() <= 0 ? 0 : 2;
    const double shown = value.Magnitude() <= 0 ? value.ToDouble() : value.Coefficient();
    const int magnitude = std::max(value.Magnitude(), 0);
    if (CarriesToNextSuffix(shown, decimals)) {
        return {value.IsNegative() ? culture.negativeSign + "1" : "1", MagnitudeSuffix(magnitude + 1)};
    }
    return {text::FormatNumber(shown, decimals == 0 ? "0" : "0.##", culture), MagnitudeSuffix(magnitude)};
}

std::string_view Trim(std::string_view text) {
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
            if (close == std::string_view::npos) {
                break;
            }
            pos = close + 1;
        } else if (text.substr(pos, kColorClose.size()) == kColorClose) {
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
    const Shown shown = Show(*this, false, culture);
    return shown.number + shown.suffix;
}

std::string LargeNumber::ToNaturalString(const text::Culture& culture) const {
    const Shown shown = Show(*this, true, culture);
    return shown.number + shown.suffix;
}

std::string LargeNumber::ToNaturalString(std::string_view suffixColor, const text::Culture& culture) const {
    const Shown shown = Show(*this, true, culture);
    if (shown.suffix.empty()) {
        return shown.number;
    }
    return shown.number + std::string(kColorOpen) + std::string(suffixColor) + ">" + shown.suffix +
           std::string(kColorClose);
}

std::optional<LargeNumber> LargeNumber::Parse(std::string_view text, const text::Culture& culture) {
    const std::string plain = WithoutColorTags(Trim(text));
    const std::string_view body = Trim(plain);
    if (body.empty()) {
        return std::nullopt;
    }
    if (body.find('/') != std::string_view::npos) {
        return ParseMagnitudeForm(body, culture);
    }
    std::size_t letters = 0;
    while (letters < body.size() && IsAsciiLetter(body[body.size() - 1 - letters])) {
        ++letters;
    }
    if (letters == 0) {
        return ParseExponentForm(body, culture);
    }
    const auto magnitude = MagnitudeOfSuffix(body.substr(body.size() - letters));
    if (!magnitude || letters == body.size()) {
        return std::nullopt;
    }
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
    constexpr std::int64_t kPowerLimit = 4LL * kMaxMagnitude * 3;
    const std::int64_t power = std::clamp<std::int64_t>(*exponent, -kPowerLimit, kPowerLimit) + (digits.scale - 1);
    const std::int64_t steps = power >= 0 ? power / 3 : -((-power + 2) / 3);
    const std::int64_t rest = power - 3 * steps;
    const std::string written = digits.digits.substr(0, 1) + "." + digits.digits.substr(1) + "e" + std::to_string(rest);
    double coefficient = 0.0;
    std::from_chars(written.data(), written.data() + written.size(), coefficient);
    return Normalised(digits.negative ? -coefficient : coefficient, steps);
}

std::optional<LargeNumber> LargeNumber::ParseMagnitudeForm(std::string_view text, const text::Culture& culture) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos || text.find('/', slash + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto coefficient = text::ParseDouble(text.substr(0, slash), culture);
    const auto magnitude = text::ParseInt64(text.substr(slash + 1), culture, text::NumberStyles::Integer);
    if (!coefficient || !magnitude) {
        return std::nullopt;
    }
    return Normalised(*coefficient, *magnitude);
}

}  // namespace engine
