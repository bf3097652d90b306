#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine::text {

// What a number text may contain besides digits. Combine with '|'.
enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1u << 0,
    AllowTrailingWhite = 1u << 1,
    AllowLeadingSign = 1u << 2,
    AllowTrailingSign = 1u << 3,
    AllowParentheses = 1u << 4,  // "(5)" is -5
    AllowDecimalPoint = 1u << 5,
    AllowThousands = 1u << 6,  // group separators anywhere in the whole part after its first digit
    AllowExponent = 1u << 7,   // "1.5E+4", "2e-3"
    AllowCurrencySymbol = 1u << 8,
    // Blanks around and a leading sign.
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    // Integer with a decimal part and an exponent.
    Float = Integer | AllowDecimalPoint | AllowExponent,
    // Integer with a trailing sign, a decimal part and group separators.
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    // Everything above.
    Any = Number | AllowParentheses | AllowExponent | AllowCurrencySymbol,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr NumberStyles operator~(NumberStyles a) { return static_cast<NumberStyles>(~static_cast<unsigned>(a) & 0x1FFu); }
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) { return (styles & flag) == flag; }

// The style of reals in tables and settings: blanks, sign, group separators,
// decimal mark and exponent.
inline constexpr NumberStyles kFloatWithThousands = NumberStyles::Float | NumberStyles::AllowThousands;

// Reads a real written in the culture's conventions; empty when the text is
// not a number in that style, or lies beyond the range of a double. Texts
// for NaN or infinity are not numbers here. Values too small for a double read as 0.
std::optional<double> ParseDouble(std::string_view text, const Culture& culture,
                                  NumberStyles styles = kFloatWithThousands);

// Reads a whole number: the text may have a decimal part or exponent when the
// style allows them, but its value must be whole ("1.0", "1E3") and within range.
std::optional<std::int64_t> ParseInt64(std::string_view text, const Culture& culture,
                                       NumberStyles styles = kFloatWithThousands);
std::optional<int> ParseInt32(std::string_view text, const Culture& culture, NumberStyles styles = kFloatWithThousands);

// Reads a real under the current culture, then "en-US", then the invariant
// culture: the first culture that accepts the text gives its value.
std::optional<double> ParseDoubleByCultureChain(std::string_view text, NumberStyles styles = NumberStyles::Any);

}  // namespace engine::text
