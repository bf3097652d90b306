/*
 * Turns the text of one console argument into a typed value, or into an empty optional when the
 * text does not fit. The helpers in debug_detail do the reading, and the DebugArgument
 * specialisations wrap them, passing the limits of their type and narrowing the result. Bad text
 * is neither logged nor thrown here: the empty optional is the whole report, and the caller words
 * the message. Nothing is kept between calls.
 */
#include "shell/debug/DebugArgument.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace game {
namespace debug_detail {

std::optional<std::int64_t> ParseSigned(std::string_view text, std::int64_t min, std::int64_t max) {
    // from_chars accepts a leading minus but no plus, so one plus is dropped by hand: "+5" reads
    // as 5, while "++5" is refused below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use. Without the end check, "3.5"
    // would read as 3 with ".5" left over.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text, std::uint64_t max) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // from_chars takes no sign for unsigned types, so "-1" never wraps around.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > max) return std::nullopt;
    return value;
}

std::optional<double> ParseReal(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also understands "inf" and "nan", which is why the result must be finite too.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseFlag(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for a negative char, hence the step through unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    return std::nullopt;
}

}  // namespace debug_detail

std::optional<int> DebugArgument<int>::Parse(std::string_view text) {
    const auto value =
        debug_detail::ParseSigned(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<unsigned int> DebugArgument<unsigned int>::Parse(std::string_view text) {
    const auto value = debug_detail::ParseUnsigned(text, std::numeric_limits<unsigned int>::max());
    if (!value) return std::nullopt;
    return static_cast<unsigned int>(*value);
}

std::optional<std::int64_t> DebugArgument<std::int64_t>::Parse(std::string_view text) {
    return debug_detail::ParseSigned(text, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max());
}

std::optional<float> DebugArgument<float>::Parse(std::string_view text) {
    const auto value = debug_detail::ParseReal(text);
    // Compared as double before narrowing, because 1e39 fits a double but converting it to float
    // would be undefined.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> DebugArgument<double>::Parse(std::string_view text) { return debug_detail::ParseReal(text); }

std::optional<bool> DebugArgument<bool>::Parse(std::string_view text) { return debug_detail::ParseFlag(text); }

}  // namespace game
