#pragma once

#include <cstdint>
#include <string>

namespace engine::text {

// A number as decimal digits: 0.digits x 10^scale. The digits carry no
// leading or trailing zeros, so zero has no digits (and scale 0).
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

// The exact decimal value of a finite double.
DecimalDigits ExactDigits(double value);
// The fewest digits that read back as the same double.
DecimalDigits ShortestDigits(double value);
// The fewest digits that read back as the same float.
DecimalDigits ShortestDigits(float value);
// The digits of a whole number given as sign and size.
DecimalDigits IntegerDigits(bool negative, std::uint64_t magnitude);

// Keeps the first `keep` significant digits, rounding half away from zero on
// the digits held (which are exact, so halves are true halves). A keep of 0
// or less leaves only what rounds up from the first digit, or zero.
void RoundDigits(DecimalDigits& number, int keep);

}  // namespace engine::text
