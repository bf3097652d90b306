#pragma once

#include "engine/json/Json.h"
#include "engine/json/TextWriter.h"
#include "engine/json/Values.h"

#include <string>
#include <type_traits>

// Writes a stored value's JSON text straight from the value, without first
// building its JSON form: the bytes are those of writing ToJson(value).
namespace engine::json {

namespace detail {
// A class that writes its own text, found by argument-dependent look-up:
// void WriteJsonText(TextWriter&, const T&), with the bytes of its to_json.
template <class T>
concept WritesText = std::is_class_v<T> && requires(TextWriter& writer, const T& value) { WriteJsonText(writer, value); };
}  // namespace detail

template <class T>
void WriteText(TextWriter& writer, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        // A number's JSON form holds nothing on the heap.
        writer.Write(ToJson(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (std::is_same_v<T, Json>) {
        writer.Write(value);
    } else if constexpr (detail::IsVector<T>::value) {
        writer.BeginArray();
        for (const typename T::value_type& element : value) {
            writer.Element();
            WriteText(writer, element);
        }
        writer.EndArray();
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value) {
            WriteText(writer, *value);
        } else {
            writer.Null();
        }
    } else if constexpr (detail::Record<T>) {
        writer.BeginObject();
        PoppetWriteFieldsText(writer, value);
        writer.EndObject();
    } else if constexpr (detail::WritesText<T>) {
        WriteJsonText(writer, value);
    } else {
        writer.Write(ToJson(value));
    }
}

}  // namespace engine::json
