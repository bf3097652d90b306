#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Culture.h"

namespace engine::text {

// A type that writes itself as text (for example a large number).
template <class T>
concept SelfFormatting = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// One argument of a composite format: a number, a flag, a text, or a value
// with a ToString() of its own. It refers to the caller's value and lives
// only for the length of one Format call.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) {  // NOLINT(google-explicit-constructor): built from any argument of Format
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>) {
            kind_ = Kind::Bool;
            flag_ = value;
        } else if constexpr (std::is_same_v<U, char>) {
            kind_ = Kind::Text;
            owned_.assign(1, value);
            text_ = owned_;
        } else if constexpr (std::is_integral_v<U>) {
            kind_ = Kind::Integer;
            bits_ = static_cast<int>(sizeof(U) * 8);
            if constexpr (std::is_signed_v<U>) {
                negative_ = value < 0;
                magnitude_ = negative_ ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                       : static_cast<std::uint64_t>(value);
            } else {
                magnitude_ = static_cast<std::uint64_t>(value);
            }
        } else if constexpr (std::is_same_v<U, float>) {
            kind_ = Kind::Float;
            real_ = static_cast<double>(value);
        } else if constexpr (std::is_floating_point_v<U>) {
            kind_ = Kind::Double;
            real_ = static_cast<double>(value);
        } else if constexpr (std::is_pointer_v<std::decay_t<U>> &&
                             std::is_convertible_v<std::decay_t<U>, const char*>) {
            kind_ = Kind::Text;
            const char* chars = value;
            text_ = chars == nullptr ? std::string_view{} : std::string_view{chars};
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            kind_ = Kind::Text;
            text_ = std::string_view{value};
        } else if constexpr (SelfFormatting<U>) {
            kind_ = Kind::Text;
            owned_ = value.ToString();
            text_ = owned_;
        } else {
            static_assert(sizeof(U) == 0, "Format: this argument type cannot be written as text");
        }
    }
    FormatArg(const FormatArg&) = delete;
    FormatArg& operator=(const FormatArg&) = delete;

    // The argument's text for one format string (texts and flags ignore it).
    std::string Render(std::string_view format, const Culture& culture) const;

private:
    enum class Kind { Bool, Integer, Float, Double, Text };
    Kind kind_ = Kind::Text;
    bool flag_ = false;
    bool negative_ = false;
    int bits_ = 64;
    std::uint64_t magnitude_ = 0;
    double real_ = 0.0;
    std::string_view text_;
    std::string owned_;
};

namespace detail {
// Fills a composite format from prepared arguments.
std::string FormatComposite(const Culture& culture, std::string_view format, std::span<const FormatArg* const> args);
}  // namespace detail

// Fills a composite format such as "Item-{0:00}" or "{0:####}%" under a
// culture. An item is {index[,alignment][:format]}: the argument at index,
// written with the number format (see NumberFormat.h), padded with blanks to
// the alignment's width (right-aligned when positive, left when negative).
// "{{" and "}}" write braces. A malformed format or an index without an
// argument throws std::invalid_argument: it is a mistake in the code.
template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return detail::FormatComposite(culture, format, {});
    } else {
        const FormatArg prepared[] = {FormatArg(args)...};
        std::array<const FormatArg*, sizeof...(Args)> pointers{};
        for (std::size_t i = 0; i < sizeof...(Args); ++i) {
            pointers[i] = &prepared[i];
        }
        return detail::FormatComposite(culture, format, pointers);
    }
}

// Fills a composite format under the current culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(Culture::Current(), format, args...);
}

}  // namespace engine::text
