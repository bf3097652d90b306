#pragma once

#include "foundation/collections/EnumUtils.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// How the debug console reads one typed argument of a command. Reading is
// strict: the whole text must be a value of the type and fit it, so "-1" is
// no unsigned int, "3.5" no int and "1e999" no real. Enumerations declared
// with POPPET_ENUM are read by exact member name.
template <class T>
struct DebugArgument;

namespace debug_detail {
std::optional<std::int64_t> ParseSigned(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max);
std::optional<double> ParseReal(std::string_view text);
std::optional<bool> ParseFlag(std::string_view text);
}  // namespace debug_detail

template <>
struct DebugArgument<int> {
    static constexpr std::string_view TypeName = "int";
    static std::optional<int> Parse(std::string_view text);
};
template <>
struct DebugArgument<unsigned int> {
    static constexpr std::string_view TypeName = "unsigned int";
    static std::optional<unsigned int> Parse(std::string_view text);
};
template <>
struct DebugArgument<std::int64_t> {
    static constexpr std::string_view TypeName = "long";
    static std::optional<std::int64_t> Parse(std::string_view text);
};
template <>
struct DebugArgument<float> {
    static constexpr std::string_view TypeName = "float";
    static std::optional<float> Parse(std::string_view text);
};
template <>
struct DebugArgument<double> {
    static constexpr std::string_view TypeName = "double";
    static std::optional<double> Parse(std::string_view text);
};
template <>
struct DebugArgument<bool> {
    static constexpr std::string_view TypeName = "bool";
    static std::optional<bool> Parse(std::string_view text);
};
template <>
struct DebugArgument<std::string> {
    static constexpr std::string_view TypeName = "string";
    static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

template <DeclaredEnum T>
struct DebugArgument<T> {
    static constexpr std::string_view TypeName = "enum";
    static std::optional<T> Parse(std::string_view text) {
        T value{};
        if (!EnumUtils<T>::TryParseEnum(text, value)) return std::nullopt;
        return value;
    }
};

// The argument types a typed command may take.
template <class T>
concept DebugArgumentType = requires(std::string_view text) {
    { DebugArgument<std::remove_cvref_t<T>>::Parse(text) };
    { DebugArgument<std::remove_cvref_t<T>>::TypeName } -> std::convertible_to<std::string_view>;
};

}  // namespace game
