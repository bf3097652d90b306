/*
 * Reads real numbers from remote text without depending on the culture: the text is first
 * rewritten into one normal form and then parsed. Text outside that form goes to the remote
 * values' own reader.
 */
#include "data/remote/RemoteReal.h"

#include "data/remote/RemoteValueRanges.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace game {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<double> ParsePlainDecimal(std::string_view text) {
    text = Trimmed(text);
    std::string normal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        // Only a minus is copied, because from_chars does not accept a leading plus.
        if (text[i] == '-') normal.push_back('-');
        ++i;
    }
    const std::size_t wholeStart = i;
    while (i < text.size() && IsDigit(text[i])) normal.push_back(text[i++]);
    if (i == wholeStart) return std::nullopt;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        // Either mark becomes a point, the only one from_chars knows. A comma is never a thousands
        // separator: "1,000" reads 1.
        normal.push_back('.');
        ++i;
        const std::size_t fractionStart = i;
        while (i < text.size() && IsDigit(text[i])) normal.push_back(text[i++]);
        if (i == fractionStart) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    double value = 0.0;
    const char* first = normal.data();
    const char* last = normal.data() + normal.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // A number too large for a double ends here as nothing.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

double ReadRemoteReal(const IRemoteValues& remote, std::string_view key) {
    if (const std::optional<double> plain = ParsePlainDecimal(remote.GetStringValue(key))) {
        // The parsed value is finite, so the fallback argument is never used.
        return CheckRemoteReal(key, *plain, *plain);
    }
    return remote.GetDoubleValue(key);
}

}  // namespace game
