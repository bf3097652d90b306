/*
 * Implements arithmetic, ordering, conversion and JSON forms for numbers held as a coefficient and
 * a power of 1000. The multiplying, dividing and adding operators compute a raw coefficient and
 * magnitude and hand them to Normalised, which restores the one normal form and handles overflow
 * and underflow. Ordering and equality compare the stored fields directly, so they depend on that
 * form. Code that skips Normalised through the private constructor must already hold a normal
 * pair.
 */
#include "engine/bignum/LargeNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <ostream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/json/ReadPath.h"
#include "engine/json/TextWriter.h"
#include "engine/log/Log.h"
#include "engine/text/DecimalDigits.h"

namespace engine {
namespace {

// Powers of ten that a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The largest table index this allows is 3 * 7 = 21, inside the table, which ends at 22.
constexpr std::int64_t kExactThousands = 7;  // 1000^7 = 1e21
// Beyond this many steps of 1000 the smaller addend is below the larger one's precision.
constexpr std::int64_t kAddendReach = 7;

// C++ division truncates toward zero, so -1 / 3 is 0. Here it gives -1, which Normalised needs to
// pick the right step for sizes below 1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// value x 1000^steps: exact powers when they fit, else the shortest digits of
// the value moved by the decimal exponent (inf or 0 when out of range).
double ScaleByThousands(double value, std::int64_t steps) {
    if (steps == 0 || value == 0.0) {
        return value;
    }
    if (steps > 0 && steps <= kExactThousands) {
        return value * kPowersOfTen[3 * steps];
    }
    // Divides by an exact power, since a negative power such as 1e-3 has no exact double and would
    // add a second rounding error.
    if (steps < 0 && -steps <= kExactThousands) {
        return value / kPowersOfTen[-3 * steps];
    }
    const text::DecimalDigits digits = text::ShortestDigits(value);
    // The digits stand after "0." and the scale places the point: 2.5 moved by 8 steps has digits
    // "25" and scale 1, and is written "0.25e25". The sign is left out here and put back on
    // return.
    const std::string written = "0." + digits.digits + "e" + std::to_string(digits.scale + 3 * steps);
    double scaled = 0.0;
    const auto result = std::from_chars(written.data(), written.data() + written.size(), scaled);
    // from_chars reports overflow and underflow with the same code and leaves the output
    // untouched, so the direction of the move decides between infinity and 0.
    if (result.ec == std::errc::result_out_of_range) {
        scaled = steps > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return digits.negative ? -scaled : scaled;
}

// Gives true when the value was refused. The caller must then return without using it.
bool RefuseNonFinite(double value, std::string_view operation) {
    if (std::isfinite(value)) {
        return false;
    }
    log::Error("Large number: " + std::string(operation) + " refused the non-finite value \"" + std::to_string(value) +
               "\"");
    return true;
}

template <class Json>
void WriteJson(Json& json, const LargeNumber& number) {
    json = Json::object();
    // ordered_json keeps insertion order, and AssignJsonInPlace recognises the saved form by this
    // order of keys.
    json["coefficient"] = number.Coefficient();
    json["magnitude"] = number.Magnitude();
}

template <class Json>
void ReadJson(const Json& json, LargeNumber& number) {
    if (json.is_object()) {
        const auto coefficient = json.find("coefficient");
        const auto magnitude = json.find("magnitude");
        if (coefficient != json.end() && magnitude != json.end() && coefficient->is_number() &&
            magnitude->is_number_integer()) {
            const double c = coefficient->template get<double>();
            // Limits the magnitude to the int range before the cast below. The constructor then
            // normalises, so a saved (2500, 1) loads as (2.5, 2).
            const auto m = std::clamp<std::int64_t>(magnitude->template get<std::int64_t>(),
                                                    std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            number = LargeNumber(c, static_cast<int>(m));
            return;
        }
    }
    if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
        // Names the field and the file being read, and counts as a repair of it.
        json::detail::ReportRefused(json, "not a large number; read as 0");
    } else {
        // Arrays and objects are logged by element count only. The replace handler keeps dump from
        // throwing on text that is not valid UTF-8.
        const std::string shown = json.is_structured() ? "a structured value of " + std::to_string(json.size()) +
                                                             " elements"
                                                       : json.dump(-1, ' ', false, Json::error_handler_t::replace);
        log::Error("Large number: unreadable saved value " + shown + ", read as 0");
    }
    number = LargeNumber();
}

}  // namespace

LargeNumber::LargeNumber(double value) {
    if (RefuseNonFinite(value, "construction")) {
        // The default member values stay in place, so the result is zero.
        return;
    }
    *this = Normalised(value, 0);
}

LargeNumber::LargeNumber(double coefficient, int magnitude) {
    if (RefuseNonFinite(coefficient, "construction")) {
        return;
    }
    *this = Normalised(coefficient, magnitude);
}

LargeNumber LargeNumber::Max() {
    // nextafter gives the largest double below 1000, so the pair is already normal.
    return LargeNumber(std::nextafter(1000.0, 0.0), kMaxMagnitude, true);
}

LargeNumber LargeNumber::Normalised(double coefficient, std::int64_t magnitude) {
    // Each zero, negative zero included, becomes (0, 0). The defaulted equality needs this, as it
    // also compares magnitudes.
    if (coefficient == 0.0 || !std::isfinite(coefficient)) {
        return LargeNumber();
    }
    // Leaves room to add the steps below without overflow, yet a clamped magnitude is still far
    // enough out to saturate or become zero.
    magnitude = std::clamp<std::int64_t>(magnitude, -4LL * kMaxMagnitude, 4LL * kMaxMagnitude);
    double size = std::abs(coefficient);
    if (size >= 1000.0 || size < 1.0) {
        // For 2500, log10 is about 3.4, its floor 3 and the step 1, giving 2.5 one magnitude up.
        // For 0.5 the floor is -1 and the step -1, giving 500 at -1.
        const auto steps = FloorDiv(static_cast<std::int64_t>(std::floor(std::log10(size))), 3);
        coefficient = ScaleByThousands(coefficient, -steps);
        magnitude += steps;
        size = std::abs(coefficient);
        // Rounding in log10 or in the scaling can leave the size just outside [1, 1000), so one
        // corrective step may follow.
        if (size >= 1000.0) {
            coefficient /= 1000.0;
            ++magnitude;
        } else if (size < 1.0) {
            coefficient *= 1000.0;
            --magnitude;
        }
    }
    // Below 1 the coefficient keeps the highest magnitude (at most 0) at which it stays at least 0.01.
    if (magnitude < 0 && std::abs(coefficient) >= 10.0) {
        // 500 at magnitude -1 goes back to 0.5 at 0, while 5 at -1 stays as it is.
        coefficient /= 1000.0;
        ++magnitude;
    }
    // The limits are tested only now because the steps above can move the magnitude across them.
    if (magnitude > kMaxMagnitude) {
        return coefficient < 0 ? -Max() : Max();
    }
    if (magnitude < -kMaxMagnitude) {
        return LargeNumber();
    }
    return LargeNumber(coefficient, static_cast<int>(magnitude), true);
}

LargeNumber LargeNumber::Abs() const { return LargeNumber(std::abs(coefficient_), magnitude_, true); }

double LargeNumber::ToDouble() const { return ScaleByThousands(coefficient_, magnitude_); }

std::int64_t LargeNumber::ToInt64() const {
    const double value = ToDouble();
    // The largest int64 has no exact double, so the test is against 2^63 itself. It also catches
    // infinities, and the cast below would be undefined for values outside the range.
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

LargeNumber LargeNumber::operator-() const {
    // Negating a zero coefficient would store -0.0.
    if (IsZero()) {
        return *this;
    }
    return LargeNumber(-coefficient_, magnitude_, true);
}

LargeNumber& LargeNumber::operator+=(const LargeNumber& other) {
    // Zeros must be handled before the magnitudes are compared. Zero has magnitude 0, so next to 1
    // at magnitude -10 it would count as the higher operand and the gap test would drop the real
    // value.
    if (other.IsZero()) {
        return *this;
    }
    if (IsZero()) {
        *this = other;
        return *this;
    }
    const LargeNumber& high = magnitude_ >= other.magnitude_ ? *this : other;
    const LargeNumber& low = magnitude_ >= other.magnitude_ ? other : *this;
    const std::int64_t gap = static_cast<std::int64_t>(high.magnitude_) - low.magnitude_;
    // Besides precision, this bound keeps the table index 3 * gap at 21 or less.
    if (gap > kAddendReach) {
        *this = high;
        return *this;
    }
    // The smaller addend is brought to the higher magnitude: 1.5 at 2 plus 500 at 1 is 1.5 + 0.5 =
    // 2 at 2. high and low may refer to this object, so it is assigned only after the sum is
    // taken.
    const double sum = high.coefficient_ + low.coefficient_ / kPowersOfTen[3 * gap];
    *this = Normalised(sum, high.magnitude_);
    return *this;
}

LargeNumber& LargeNumber::operator-=(const LargeNumber& other) { return *this += -other; }

LargeNumber& LargeNumber::operator*=(const LargeNumber& other) {
    *this = Normalised(coefficient_ * other.coefficient_, static_cast<std::int64_t>(magnitude_) + other.magnitude_);
    return *this;
}

LargeNumber& LargeNumber::operator*=(double factor) {
    // Must come before the conversion, which turns a non-finite factor into zero and would wipe
    // out the value.
    if (RefuseNonFinite(factor, "multiplication")) {
        return *this;
    }
    return *this *= LargeNumber(factor);
}

LargeNumber& LargeNumber::operator/=(const LargeNumber& divisor) {
    // Past this check the divisor's coefficient has a size of at least 0.01, so the quotient stays
    // below 100000 in size. 3 at 2 divided by 6 at 1 is 0.5 at 1, normalised to 500 at 0.
    if (divisor.IsZero()) {
        log::Error("Large number: division of " + ToString() + " by zero refused; the value is kept");
        return *this;
    }
    *this = Normalised(coefficient_ / divisor.coefficient_, static_cast<std::int64_t>(magnitude_) - divisor.magnitude_);
    return *this;
}

LargeNumber& LargeNumber::operator/=(double divisor) {
    if (RefuseNonFinite(divisor, "division")) {
        return *this;
    }
    return *this /= LargeNumber(divisor);
}

std::strong_ordering operator<=>(const LargeNumber& a, const LargeNumber& b) {
    const int signA = (a.coefficient_ > 0) - (a.coefficient_ < 0);
    const int signB = (b.coefficient_ > 0) - (b.coefficient_ < 0);
    if (signA != signB) {
        return signA <=> signB;
    }
    if (signA == 0) {
        return std::strong_ordering::equal;
    }
    if (a.magnitude_ != b.magnitude_) {
        // In normal form a higher magnitude means a larger size, so for negative numbers the order
        // flips: -3 at 2 is less than -2 at 1.
        return signA > 0 ? a.magnitude_ <=> b.magnitude_ : b.magnitude_ <=> a.magnitude_;
    }
    if (a.coefficient_ < b.coefficient_) {
        return std::strong_ordering::less;
    }
    if (a.coefficient_ > b.coefficient_) {
        return std::strong_ordering::greater;
    }
    return std::strong_ordering::equal;
}

std::ostream& operator<<(std::ostream& out, const LargeNumber& number) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back to the same double,
    // whatever the locale.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number.Coefficient()).ptr;
    return out << '(' << std::string_view(buffer, static_cast<std::size_t>(end - buffer)) << ", " << number.Magnitude()
               << ')';
}

void to_json(nlohmann::ordered_json& json, const LargeNumber& number) { WriteJson(json, number); }
void from_json(const nlohmann::ordered_json& json, LargeNumber& number) { ReadJson(json, number); }
void to_json(nlohmann::json& json, const LargeNumber& number) { WriteJson(json, number); }

void AssignJsonInPlace(nlohmann::ordered_json& json, const LargeNumber& number) {
    const bool sameForm = json.is_object() && json.size() == 2 && json.begin().key() == "coefficient" &&
                          std::next(json.begin()).key() == "magnitude";
    // Only an object with exactly these two keys in this order can be overwritten by position.
    // Anything else is rebuilt.
    if (!sameForm) {
        WriteJson(json, number);
        return;
    }
    *json.begin() = number.Coefficient();
    *std::next(json.begin()) = number.Magnitude();
}
void WriteJsonText(json::TextWriter& writer, const LargeNumber& number) {
    writer.BeginObject();
    writer.Key("coefficient");
    // Wrapping the numbers gives them the JSON types WriteJson stores, a floating coefficient and
    // an integer magnitude.
    writer.Write(nlohmann::ordered_json(number.Coefficient()));
    writer.Key("magnitude");
    writer.Write(nlohmann::ordered_json(number.Magnitude()));
    writer.EndObject();
}

void from_json(const nlohmann::json& json, LargeNumber& number) { ReadJson(json, number); }

}  // namespace engine
