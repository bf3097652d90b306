#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/text/Culture.h"

namespace engine {

namespace json {
class TextWriter;
}  // namespace json

// A large amount (gold, experience, prices, income): coefficient x 1000^magnitude.
//
// Normal form, kept by every operation: the value is written at magnitude 0,
// then its coefficient is multiplied by 1000 (magnitude down by one) while
// its size is below 0.01, and divided by 1000 (magnitude up by one) while its
// size is at least 1000. So the size of the coefficient is in [1, 1000) for
// magnitudes above 0, in [0.01, 1000) at magnitude 0 and in [0.01, 10) below
// 0, and each value has one form: 2500 is (2.5, 1), 0.5 is (0.5, 0), 0.001 is
// (1, -1), and zero is (0, 0). A coefficient and magnitude given together
// ((0.005, 1), (2500, 1)) are brought to that form ((5, 0), (2.5, 2)).
//
// Non-finite numbers are refused with a logged error: constructing from NaN
// or an infinity gives zero, and multiplying or dividing by one leaves the
// value unchanged (adding one adds zero, since it converts to zero). Dividing
// by zero logs an error and leaves the value unchanged. A magnitude beyond
// kMaxMagnitude saturates at Max() (or -Max()); one below -kMaxMagnitude gives zero.
class LargeNumber {
public:
    static constexpr int kMaxMagnitude = 1'000'000'000;

    // Zero.
    constexpr LargeNumber() = default;
    // The value of a double.
    LargeNumber(double value);  // NOLINT(google-explicit-constructor): amounts are written as plain numbers
    // The value of a whole number.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    LargeNumber(T value) : LargeNumber(static_cast<double>(value)) {}  // NOLINT(google-explicit-constructor)
    // coefficient x 1000^magnitude, brought to normal form.
    LargeNumber(double coefficient, int magnitude);

    // The largest value, where growing magnitudes stop.
    static LargeNumber Max();

    double Coefficient() const { return coefficient_; }
    int Magnitude() const { return magnitude_; }
    bool IsZero() const { return coefficient_ == 0.0; }
    bool IsNegative() const { return coefficient_ < 0.0; }
    LargeNumber Abs() const;

    // The value as a double: an infinity when too large, 0 when too small.
    double ToDouble() const;
    // The value as a 64-bit integer, truncated toward zero and saturated at the type's limits.
    std::int64_t ToInt64() const;

    LargeNumber operator-() const;
    LargeNumber& operator+=(const LargeNumber& other);
    LargeNumber& operator-=(const LargeNumber& other);
    LargeNumber& operator*=(const LargeNumber& other);
    LargeNumber& operator*=(double factor);
    LargeNumber& operator/=(const LargeNumber& divisor);
    LargeNumber& operator/=(double divisor);

    friend LargeNumber operator+(LargeNumber a, const LargeNumber& b) { return a += b; }
    friend LargeNumber operator-(LargeNumber a, const LargeNumber& b) { return a -= b; }
    friend LargeNumber operator*(LargeNumber a, const LargeNumber& b) { return a *= b; }
    friend LargeNumber operator*(LargeNumber a, double b) { return a *= b; }
    friend LargeNumber operator*(double a, LargeNumber b) { return b *= a; }
    friend LargeNumber operator/(LargeNumber a, const LargeNumber& b) { return a /= b; }
    friend LargeNumber operator/(LargeNumber a, double b) { return a /= b; }

    friend bool operator==(const LargeNumber& a, const LargeNumber& b) = default;
    // Orders by value: signs first, then magnitudes, then coefficients.
    friend std::strong_ordering operator<=>(const LargeNumber& a, const LargeNumber& b);

    // Text forms (the suffixes are those of LargeNumberSuffix.h). Shown
    // decimals are rounded half away from zero on the coefficient's exact
    // value; a coefficient that rounds up to 1000 moves to the next suffix
    // (999.999 shows "1K", 999.996K shows "1M"). Numbers use the culture's
    // signs and decimal mark; the invariant culture by default, so that the
    // text reads back the same anywhere.

    // The general form: up to two decimals, trailing zeros dropped, then the
    // suffix: "999", "0.5", "1.5K", "12.35M", "-2aa".
    std::string ToString(const text::Culture& culture = text::Culture::Invariant()) const;
    // The general form with the suffix in a colour tag: "0.3", "1.5<color=yellow>K</color>".
    std::string ToString(std::string_view suffixColor, const text::Culture& culture = text::Culture::Invariant()) const;
    // The natural-number form: below 1000 the value rounded to a whole
    // number ("999", "13"); from 1000 up as the general form ("1.5K").
    std::string ToNaturalString(const text::Culture& culture = text::Culture::Invariant()) const;
    // The natural-number form with the suffix in a colour tag:
    // "1.5<color=#FFD700>K</color>". The colour is written as given.
    std::string ToNaturalString(std::string_view suffixColor,
                                const text::Culture& culture = text::Culture::Invariant()) const;
    // The same forms appended to a text kept by the caller: a text rewritten
    // often (a counter, a floating gain) keeps its room and costs no
    // allocation.
    void AppendString(std::string& out, const text::Culture& culture = text::Culture::Invariant()) const;
    void AppendString(std::string& out, std::string_view suffixColor,
                      const text::Culture& culture = text::Culture::Invariant()) const;
    void AppendNaturalString(std::string& out, const text::Culture& culture = text::Culture::Invariant()) const;
    void AppendNaturalString(std::string& out, std::string_view suffixColor,
                             const text::Culture& culture = text::Culture::Invariant()) const;

    // Reads any text form written above (colour tags included), and the
    // worksheet forms "1.5E+4" (see ParseExponentForm) and "15/1" (see
    // ParseMagnitudeForm). Empty when the text is none of these.
    static std::optional<LargeNumber> Parse(std::string_view text,
                                            const text::Culture& culture = text::Culture::Invariant());
    // Reads "cE+m" or "cE-m" as c x 10^m (the exponent may exceed a double's
    // range), or a plain real: "1.5E+4" is (15, 1), "1234" is (1.234, 1).
    static std::optional<LargeNumber> ParseExponentForm(std::string_view text, const text::Culture& culture);
    // Reads "c/m" as c x 1000^m: "1.5/2" is (1.5, 2), "2500/1" is (2.5, 2).
    static std::optional<LargeNumber> ParseMagnitudeForm(std::string_view text, const text::Culture& culture);

private:
    // Brings any finite coefficient and magnitude to normal form, saturating.
    static LargeNumber Normalised(double coefficient, std::int64_t magnitude);
    LargeNumber(double coefficient, int magnitude, bool /*normalised*/) : coefficient_(coefficient), magnitude_(magnitude) {}

    double coefficient_ = 0.0;
    int magnitude_ = 0;
};

// Writes "(coefficient, magnitude)", for logs and test messages.
std::ostream& operator<<(std::ostream& out, const LargeNumber& number);

// Saved form: {"coefficient": C, "magnitude": M}, in this order. An
// unreadable value logs an error and reads as zero.
void to_json(nlohmann::ordered_json& json, const LargeNumber& number);
void from_json(const nlohmann::ordered_json& json, LargeNumber& number);
void to_json(nlohmann::json& json, const LargeNumber& number);
// The same saved form written into a value that may hold it already, reusing
// its room (see engine::json::AssignJson).
void AssignJsonInPlace(nlohmann::ordered_json& json, const LargeNumber& number);
// The saved form's text, written straight (see engine::json::WriteText).
void WriteJsonText(json::TextWriter& writer, const LargeNumber& number);
void from_json(const nlohmann::json& json, LargeNumber& number);

}  // namespace engine
