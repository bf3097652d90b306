/*
 * Turns floating-point and whole numbers into decimal digits with a scale, and rounds such digits.
 * The floating-point paths let std::to_chars write scientific text, which one shared reader splits
 * into sign, digits and scale; whole numbers are written plainly and trimmed. RoundDigits works in
 * place on these results and restores the form without outer zeros, so rounding can follow any of
 * the conversions directly.
 */
#include "engine/text/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::text {
namespace {

// Reads the output of to_chars in scientific form ("d.ddde+XX").
DecimalDigits FromScientific(const char* first, const char* last) {
    DecimalDigits result;
    const char* p = first;
    if (p != last && *p == '-') {
        result.negative = true;
        ++p;
    }
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            result.digits.push_back(*p);
        }
    }
    int exponent = 0;
    if (p != last) {
        ++p;
        if (p != last && *p == '+') {
            ++p;
        }
        // from_chars accepts a minus sign but not a plus, which is why the plus was skipped first.
        std::from_chars(p, last, exponent);
    }
    const auto firstNonZero = result.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        result.digits.clear();
        return result;
    }
    result.digits.erase(0, firstNonZero);
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    // The point moves from behind the first digit to before it: "1.250e+02" gives the digits 125
    // and scale 3.
    result.scale = exponent + 1;
    return result;
}

}  // namespace

DecimalDigits ExactDigits(double value) {
    if (value == 0.0 || !std::isfinite(value)) {
        return DecimalDigits{std::signbit(value), {}, 0};
    }
    // value = M x 2^(e - 53) with a 53-bit M. With k = 53 - e > 0 the exact
    // decimal has at most digits(M x 5^k) significant digits.
    int exponent2 = 0;
    std::frexp(value, &exponent2);
    const int k = 53 - exponent2;
    // Each factor of 5 adds just under 0.7 digits, so 7/10 of k rounded up, plus 18, covers them
    // all: 0.1 has k = 56 and asks for 58. With k at 0 or below the value is whole, and 330
    // exceeds the 309 digits of the largest double.
    const int precision = k > 0 ? 18 + (k * 7 + 9) / 10 : 330;
    char buffer[1100];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision);
    return FromScientific(buffer, result.ptr);
}

DecimalDigits ShortestDigits(double value) {
    if (value == 0.0 || !std::isfinite(value)) {
        return DecimalDigits{std::signbit(value), {}, 0};
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientific(buffer, result.ptr);
}

DecimalDigits ShortestDigits(float value) {
    if (value == 0.0f || !std::isfinite(value)) {
        return DecimalDigits{std::signbit(value), {}, 0};
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientific(buffer, result.ptr);
}

DecimalDigits IntegerDigits(bool negative, std::uint64_t magnitude) {
    DecimalDigits result;
    result.negative = negative;
    if (magnitude == 0) {
        return result;
    }
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    result.digits.assign(buffer, end);
    // The scale must be taken before the trailing zeros go: 1200 has scale 4 and keeps the digits
    // 12.
    result.scale = static_cast<int>(result.digits.size());
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    return result;
}

void RoundDigits(DecimalDigits& number, int keep) {
    const int size = static_cast<int>(number.digits.size());
    if (keep >= size) {
        return;
    }
    if (keep < 0) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    // The first dropped digit alone decides, because a half already rounds away from zero whatever
    // follows it.
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
            --i;
        }
        // Every kept digit was a 9, or none was kept: 9.95 cut to two digits becomes 1 with scale
        // 2, which is 10.
        if (i < 0) {
            number.digits.assign(1, '1');
            ++number.scale;
        } else {
            ++number.digits[static_cast<std::size_t>(i)];
            number.digits.resize(static_cast<std::size_t>(i) + 1);
        }
    }
    const auto last = number.digits.find_last_not_of('0');
    number.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (number.digits.empty()) {
        number.scale = 0;
    }
}

}  // namespace engine::text
