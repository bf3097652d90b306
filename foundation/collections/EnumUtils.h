#pragma once

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Record.h"
#include "foundation/collections/ArgumentErrors.h"

// An enumeration that is parsed or listed by member name declares its members
// once, right after the type and in the same namespace:
//
//     enum class EWood { Oak = 0, Pine = 2 };
//     POPPET_ENUM(EWood, Oak, Pine)
//
// EnumUtils<EWood> then knows every declared member, its number and its name.

namespace game {

// One declared member of an enumeration.
template <class T>
struct EnumMember {
    T value;
    std::string_view name;
};

namespace detail {

template <class T>
std::vector<EnumMember<T>> SortedMembers(std::vector<EnumMember<T>> members) {
    std::stable_sort(members.begin(), members.end(), [](const EnumMember<T>& a, const EnumMember<T>& b) {
        return static_cast<std::underlying_type_t<T>>(a.value) < static_cast<std::underlying_type_t<T>>(b.value);
    });
    return members;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace detail

// An enumeration declared with POPPET_ENUM.
template <class T>
concept DeclaredEnum = std::is_enum_v<T> && requires(const T* type) {
    { PoppetEnumMembers(type) } -> std::same_as<const std::vector<EnumMember<T>>&>;
};

// Listing, testing and parsing the members of an enumeration by number or name.
template <DeclaredEnum T>
class EnumUtils {
public:
    using Number = std::underlying_type_t<T>;

    // Every declared member, in ascending order of value.
    static std::vector<T> GetValues() {
        std::vector<T> values;
        for (const EnumMember<T>& member : Members()) values.push_back(member.value);
        return values;
    }

    // True when some declared member has that number.
    static bool IsValueInEnumRange(long long number) {
        return std::any_of(Members().begin(), Members().end(),
                           [number](const EnumMember<T>& m) { return static_cast<long long>(m.value) == number; });
    }
    // True when some declared member is named exactly so (case-sensitive).
    static bool IsValueInEnumRange(std::string_view text) {
        return std::any_of(Members().begin(), Members().end(), [text](const EnumMember<T>& m) { return m.name == text; });
    }

    // The member with that number, or fallback when no member has it.
    static T ConvertToEnum(long long number, T fallback) {
        return IsValueInEnumRange(number) ? static_cast<T>(number) : fallback;
    }

    // True when value is a declared member.
    static bool IsValidEnumValue(T value) { return IsValueInEnumRange(static_cast<long long>(value)); }

    // Reads a member name ignoring case, a number, or a comma-separated list
    // of names (their numbers or-ed together). Text that names no member
    // throws ArgumentError.
    static T ParseEnum(std::string_view text) {
        const std::string_view trimmed = detail::TrimBlanks(text);
        if (!trimmed.empty() && (std::isdigit(static_cast<unsigned char>(trimmed.front())) || trimmed.front() == '-' ||
                                 trimmed.front() == '+')) {
            long long number = 0;
            const char* first = trimmed.data() + (trimmed.front() == '+' ? 1 : 0);
            const char* last = trimmed.data() + trimmed.size();
            const auto [end, error] = std::from_chars(first, last, number);
            if (error == std::errc() && end == last) return static_cast<T>(number);
            throw NotFound(text);
        }
        Number combined = 0;
        std::string_view rest = trimmed;
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::string_view name = detail::TrimBlanks(rest.substr(0, comma));
            const EnumMember<T>* member = FindIgnoringCase(name);
            if (member == nullptr) throw NotFound(text);
            combined = static_cast<Number>(combined | static_cast<Number>(member->value));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        return static_cast<T>(combined);
    }

    // Reads an exact, case-sensitive member name into value and answers true;
    // otherwise value becomes the zero value and the answer is false.
    static bool TryParseEnum(std::string_view text, T& value) {
        if (IsValueInEnumRange(text)) {
            value = ParseEnum(text);
            return true;
        }
        value = static_cast<T>(0);
        return false;
    }

    // The name of a declared member, or empty for any other value.
    static std::string_view NameOf(T value) {
        for (const EnumMember<T>& member : Members()) {
            if (member.value == value) return member.name;
        }
        return {};
    }

    // The declared members, in ascending order of value.
    static const std::vector<EnumMember<T>>& Members() { return PoppetEnumMembers(static_cast<const T*>(nullptr)); }

private:
    static const EnumMember<T>* FindIgnoringCase(std::string_view name) {
        for (const EnumMember<T>& member : Members()) {
            if (detail::EqualsIgnoringCase(member.name, name)) return &member;
        }
        return nullptr;
    }

    static ArgumentError NotFound(std::string_view text) {
        return ArgumentError("Requested value '" + std::string(text) + "' was not found.", "value");
    }
};

// Each member's number, in order.
template <class T>
    requires std::is_enum_v<T>
std::vector<int> ToIntArray(const std::vector<T>& members) {
    std::vector<int> numbers;
    numbers.reserve(members.size());
    for (T member : members) numbers.push_back(static_cast<int>(member));
    return numbers;
}

}  // namespace game

#define POPPET_ENUM_MEMBER(member) ::game::EnumMember<PoppetEnum>{PoppetEnum::member, #member},

// Declares the members of an enumeration by name (see above).
#define POPPET_ENUM(Type, ...)                                                                            \
    [[maybe_unused]] inline const ::std::vector<::game::EnumMember<Type>>& PoppetEnumMembers(const Type*) { \
        using PoppetEnum = Type;                                                                          \
        static const ::std::vector<::game::EnumMember<Type>> members =                                    \
            ::game::detail::SortedMembers<Type>({POPPET_JSON_FOR_EACH(POPPET_ENUM_MEMBER, __VA_ARGS__)}); \
        return members;                                                                                   \
    }
