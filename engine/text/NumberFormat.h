#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine::text {

// Writes a number with one format string under a culture.
//
// Standard formats are a letter with an optional precision:
//   "D"/"D2" whole numbers with at least that many digits (integers only),
//   "X"/"x" hexadecimal (integers only), "F"/"F1" fixed decimals,
//   "N"/"N0" fixed decimals with group separators, "P"/"P0" percent (x 100),
//   "E"/"E3" scientific, "G"/"G5" general, "R" round trip.
// The empty format and "G" give the shortest text that reads back as the same
// value (a float as a float); integers print all their digits.
// Anything else is a custom format: '0' a digit or zero, '#' a digit or
// nothing, '.' the decimal mark, ',' grouping (or, just before the decimal
// mark, division by 1000), '%' x 100 with the percent symbol, U+2030 x 1000,
// "E0"/"E+0" an exponent, '...' and "..." literals, '\' an escape and ';'
// between the sections for positive, negative and zero values.
//
// Rounding works on the exact decimal value of the number, half away from
// zero: 2.5 with "0" gives "3", 0.125 with "0.00" gives "0.13", and 1.005
// (stored as 1.00499999...) with "0.00" gives "1.00". A value that rounds to
// zero is written without a minus sign. A malformed format throws
// std::invalid_argument: it is a mistake in the code, not in the data.
std::string FormatNumber(double value, std::string_view format, const Culture& culture);
std::string FormatNumber(float value, std::string_view format, const Culture& culture);

namespace detail {
// Writes a whole number of the given width in bits (the width matters for "X").
std::string FormatInteger(bool negative, std::uint64_t magnitude, int bits, std::string_view format,
                          const Culture& culture);
}  // namespace detail

// Writes a whole number of any width; see the double form for the formats.
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string FormatNumber(T value, std::string_view format, const Culture& culture) {
    if constexpr (std::is_signed_v<T>) {
        const bool negative = value < 0;
        const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                        : static_cast<std::uint64_t>(value);
        return detail::FormatInteger(negative, magnitude, static_cast<int>(sizeof(T) * 8), format, culture);
    } else {
        return detail::FormatInteger(false, static_cast<std::uint64_t>(value), static_cast<int>(sizeof(T) * 8), format,
                                     culture);
    }
}

}  // namespace engine::text
