#pragma once

// What the standard and the custom number formats share: the exponent they
// both write, and the custom format's writer that the standard path hands
// any format that is not a letter with digits.

#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/DecimalDigits.h"

namespace engine::text::detail {

// Appends an exponent: the letter, a sign (always when negative, '+' when
// `positiveSign`), and at least `minDigits` digits.
void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool positiveSign,
                    const Culture& culture);

// Writes the exact number with a custom format ('0', '#', '.', ',', '%',
// U+2030, exponents, literals and sections).
std::string FormatCustom(DecimalDigits number, std::string_view format, const Culture& culture);

}  // namespace engine::text::detail
