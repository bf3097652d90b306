#pragma once

#include "engine/json/Json.h"
#include "engine/json/ReadPath.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// How each kind of stored value is written to JSON and read back.
//
// Written: bool as true/false; integers and enumerations as JSON integers (the
// enumeration's underlying number; 64-bit values never pass through a double);
// float and double in their shortest form that reads back to the same value
// (0.1f is written 0.1); std::string as a JSON string; std::vector as an array;
// std::optional as null when empty; records declared with POPPET_RECORD as
// objects; any other type through its own to_json/from_json found by ADL.
//
// Read: a value of the wrong JSON type, or a number that does not fit, leaves
// the target as it was and logs a warning naming the field. Reading never
// throws for bad data.
namespace engine::json {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A type declared with POPPET_RECORD or POPPET_RECORD_DERIVED.
template <class T>
concept Record = requires(const T* record) {
    { PoppetRecordName(record) } -> std::convertible_to<std::string_view>;
};

Json FloatToJson(float value);
Json DoubleToJson(double value);
bool ReadBool(const Json& value, bool& out);
// Reads a whole number (a JSON integer of either sign, or a float with no
// fraction) that lies in [min, max] into N, std::int64_t or std::uint64_t.
template <class N>
bool ReadWhole(const Json& value, N min, N max, N& out);
extern template bool ReadWhole<std::int64_t>(const Json&, std::int64_t, std::int64_t, std::int64_t&);
extern template bool ReadWhole<std::uint64_t>(const Json&, std::uint64_t, std::uint64_t, std::uint64_t&);
bool ReadFloat(const Json& value, float& out);
bool ReadDouble(const Json& value, double& out);
bool ReadString(const Json& value, std::string& out);
// True for an object; otherwise reports the wrong type.
bool ExpectObject(const Json& value);

}  // namespace detail

// Converts a stored value to its JSON form.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return ToJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else {
            return Json(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::FloatToJson(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::DoubleToJson(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (detail::IsVector<T>::value) {
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        for (const typename T::value_type& element : value) {
            array.push_back(ToJson(element));
        }
        return array;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (!value) return Json(nullptr);
        return ToJson(*value);
    } else {
        return Json(value);
    }
}

namespace detail {
// A class that writes its JSON form into an existing value itself, found by
// argument-dependent look-up: void AssignJsonInPlace(Json&, const T&).
template <class T>
concept AssignsInPlace =
    std::is_class_v<T> && requires(Json& target, const T& value) { AssignJsonInPlace(target, value); };
}  // namespace detail

// Writes a stored value's JSON form into `target`, reusing what it holds: a
// record written again and again (a file's) allocates only where its form
// grew. The result is the same as ToJson(value).
template <class T>
void AssignJson(Json& target, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        // First, so that no number is taken for a type it converts to.
        target = ToJson(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (target.is_string()) {
            target.get_ref<std::string&>() = value;
        } else {
            target = value;
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!target.is_array()) target = Json::array();
        Json::array_t& array = target.get_ref<Json::array_t&>();
        array.resize(value.size());
        std::size_t index = 0;
        for (const typename T::value_type& element : value) AssignJson(array[index++], element);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (!value) {
            target = nullptr;
        } else {
            AssignJson(target, *value);
        }
    } else if constexpr (detail::Record<T>) {
        if (!target.is_object()) target = Json::object();
        std::size_t next = 0;
        PoppetAssignFields(target, value, next);
        // A field the record no longer writes is dropped.
        Json::object_t& fields = target.get_ref<Json::object_t&>();
        while (fields.size() > next) fields.pop_back();
    } else if constexpr (detail::AssignsInPlace<T>) {
        AssignJsonInPlace(target, value);
    } else {
        target = ToJson(value);
    }
}

// Reads a stored value from JSON into `out`. Returns false, leaving `out` as
// it was, when the value has the wrong type or does not fit (logged). Parts of
// a record or array that are bad keep their defaults without failing the whole.
template <class T>
bool FromJson(const Json& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        return detail::ReadBool(value, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!FromJson(value, raw)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
        Wide number = 0;
        if (!detail::ReadWhole<Wide>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), number)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::ReadFloat(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!detail::ReadDouble(value, number)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::ReadString(value, out);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!value.is_array()) {
            detail::ReportWrongType(value, "an array");
            return false;
        }
        T result;
        result.reserve(value.size());
        std::size_t index = 0;
        for (const Json& element : value) {
            typename T::value_type item{};
            detail::PathScope scope(index++);
            FromJson(element, item);
            result.push_back(std::move(item));
        }
        out = std::move(result);
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type item = out ? *out : typename T::value_type{};
        if (!FromJson(value, item)) return false;
        out = std::move(item);
        return true;
    } else if constexpr (detail::Record<T>) {
        detail::RootScope root(PoppetRecordName(static_cast<const T*>(&out)));
        if (!detail::ExpectObject(value)) return false;
        from_json(value, out);
        return true;
    } else {
        try {
            T item = out;
            value.get_to(item);
            out = std::move(item);
            return true;
        } catch (const std::exception& e) {
            detail::ReportRefused(value, e.what());
            return false;
        }
    }
}

}  // namespace engine::json
