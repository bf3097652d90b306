#include "engine/json/Values.h"

#include "engine/log/Log.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>
#include <utility>

namespace engine::json::detail {
namespace {

// Doubles below this size round to a finite float; from here on they would
// round to infinity.
constexpr double kFloatOverflow = 0x1.ffffffp127;

// 2^63: the first double past the range of a signed 64-bit integer.
constexpr double kSigned64Limit = 9223372036854775808.0;
// 2^64: the first double past the range of an unsigned 64-bit integer.
constexpr double kUnsigned64Limit = 18446744073709551616.0;

Json NotFinite(double value) {
    log::Warning("JSON cannot hold the number " + std::to_string(value) + "; null is written instead");
    return Json(nullptr);
}

// A whole-number double, or nothing when it has a fraction or is not finite.
bool IsWhole(double value) { return std::isfinite(value) && std::trunc(value) == value; }

}  // namespace

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return NotFinite(value);
    // The float's shortest text, read as a double, prints back as that text.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double widened = 0;
    std::from_chars(text, written.ptr, widened);
    return Json(widened);
}

Json DoubleToJson(double value) {
    if (!std::isfinite(value)) return NotFinite(value);
    return Json(value);
}

bool ReadBool(const Json& value, bool& out) {
    if (!value.is_boolean()) {
        ReportWrongType(value, "true or false");
        return false;
    }
    out = value.get<bool>();
    return true;
}

template <class N>
bool ReadWhole(const Json& value, N min, N max, N& out) {
    // The doubles just past N's range: a float at or beyond them does not fit.
    constexpr double lowest = std::is_signed_v<N> ? -kSigned64Limit : 0.0;
    constexpr double limit = std::is_signed_v<N> ? kSigned64Limit : kUnsigned64Limit;
    N number = 0;
    switch (value.type()) {
        case Json::value_t::number_integer: {
            const auto integer = value.get<std::int64_t>();
            if (!std::in_range<N>(integer)) {
                ReportOutOfRange(value);
                return false;
            }
            number = static_cast<N>(integer);
            break;
        }
        case Json::value_t::number_unsigned: {
            const auto integer = value.get<std::uint64_t>();
            if (!std::in_range<N>(integer)) {
                ReportOutOfRange(value);
                return false;
            }
            number = static_cast<N>(integer);
            break;
        }
        case Json::value_t::number_float: {
            const double real = value.get<double>();
            if (!IsWhole(real)) {
                ReportWrongType(value, "a whole number");
                return false;
            }
            if (real < lowest || real >= limit) {
                ReportOutOfRange(value);
                return false;
            }
            number = static_cast<N>(real);
            break;
        }
        default:
            ReportWrongType(value, "a whole number");
            return false;
    }
    if (number < min || number > max) {
        ReportOutOfRange(value);
        return false;
    }
    out = number;
    return true;
}

template bool ReadWhole<std::int64_t>(const Json&, std::int64_t, std::int64_t, std::int64_t&);
template bool ReadWhole<std::uint64_t>(const Json&, std::uint64_t, std::uint64_t, std::uint64_t&);

bool ReadFloat(const Json& value, float& out) {
    switch (value.type()) {
        case Json::value_t::number_integer:
            out = static_cast<float>(value.get<std::int64_t>());
            return true;
        case Json::value_t::number_unsigned:
            out = static_cast<float>(value.get<std::uint64_t>());
            return true;
        case Json::value_t::number_float: {
            const double real = value.get<double>();
            if (!(std::fabs(real) < kFloatOverflow)) {
                ReportOutOfRange(value);
                return false;
            }
            // Narrowing the double directly can round twice and miss the float
            // that was written; reading its shortest text as a float cannot.
            char text[32];
            const auto written = std::to_chars(text, text + sizeof text, real);
            float narrowed = 0;
            const auto read = std::from_chars(text, written.ptr, narrowed);
            out = read.ec == std::errc() ? narrowed : static_cast<float>(real);
            return true;
        }
        default:
            ReportWrongType(value, "a number");
            return false;
    }
}

bool ReadDouble(const Json& value, double& out) {
    if (!value.is_number()) {
        ReportWrongType(value, "a number");
        return false;
    }
    out = value.get<double>();
    return true;
}

bool ReadString(const Json& value, std::string& out) {
    if (!value.is_string()) {
        ReportWrongType(value, "a text");
        return false;
    }
    out = value.get_ref<const std::string&>();
    return true;
}

bool ExpectObject(const Json& value) {
    if (value.is_object()) return true;
    ReportWrongType(value, "an object");
    return false;
}

}  // namespace engine::json::detail
