/*
 * Turns the text of worksheet cells into typed values and throws CellFormatError, quoting the
 * text, when a cell does not fit its format. The plain readers check the format alone; the bounded
 * and amount readers call a plain one first, then check its result against limits or sign. Pairs
 * and lists are cut into views of the caller's text, and the pieces of a pair go to a scalar
 * reader. The number readers share one process-wide culture, so it has to be set before the first
 * table is read.
 */
#include "data/tables/core/TableParser.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "engine/text/DecimalDigits.h"
#include "engine/text/NumberParse.h"

namespace game {

namespace {

// Built on first use, so it is ready even if a static initialiser elsewhere reads a cell.
engine::text::Culture& TableCulture() {
    static engine::text::Culture culture = engine::text::Culture::Invariant();
    return culture;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

// Gives one part more than there are separators: "a//b" gives "a", "" and "b", and an empty text
// gives one empty part, so parts[0] exists for every input. The parts point into `text` and must
// not outlive it.
std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Two parts a/b, each read by `read`; the reason names the format.
template <class T, class F>
std::pair<T, T> ReadPair(std::string_view text, F&& read, const char* format) {
    const auto parts = SplitViews(text, '/');
    if (parts.size() < 2) throw CellFormatError(Quoted(text) + " is not " + format + " (a/b)");
    // Braced initialisation runs left to right, so when both parts are bad the error is about the
    // first.
    return {read(parts[0]), read(parts[1])};
}

// Refuses a number the game cannot use, quoting the cell's text.
template <class T>
T RequireWithin(std::string_view text, T value, T min, T max) {
    // Tests for being inside, both bounds included, so that a NaN, which fails every comparison,
    // falls through to the error.
    if (value >= min && value <= max) return value;
    std::string reason = Quoted(text);
    reason.append(" is out of range: it must be from ");
    if constexpr (std::is_floating_point_v<T>) {
        const auto shortest = [](double bound) {
            char written[32];
            // Fixed notation without a precision writes the shortest exact digits, so a bound of a
            // million reads 1000000 and not 1e+06. A bound must fit the 32 characters in this
            // form.
            const auto end = std::to_chars(written, written + sizeof written, bound, std::chars_format::fixed).ptr;
            return std::string(written, end);
        };
        reason.append(shortest(min)).append(" to ").append(shortest(max));
    } else {
        reason.append(std::to_string(min)).append(" to ").append(std::to_string(max));
    }
    throw CellFormatError(reason);
}

// Equal ends pass, so "5/5" is a valid range of one value.
template <class T>
void RequireOrdered(std::string_view text, T low, T high) {
    if (low <= high) return;
    throw CellFormatError(Quoted(text) + " is out of range: its minimum is above its maximum");
}

}  // namespace

int TableParser::ParseWholeIn(std::string_view text, int min, int max) {
    return RequireWithin(text, ParseWhole(text), min, max);
}

std::int64_t TableParser::ParseLongWholeIn(std::string_view text, std::int64_t min, std::int64_t max) {
    return RequireWithin(text, ParseLongWhole(text), min, max);
}

double TableParser::ParseRealIn(std::string_view text, double min, double max) {
    return RequireWithin(text, ParseReal(text), min, max);
}

// The bounds are in percent, not fractions: "25%" is compared as 25.
double TableParser::ParsePercentIn(std::string_view text, double min, double max) {
    return RequireWithin(text, ParsePercent(text), min, max);
}

// Each end is checked against the bounds before the two are compared. The lambda quotes the whole
// cell when an end is out of bounds, while a part that is no number at all is quoted alone by
// ParseWhole.
IntRange TableParser::ParseIntRangeIn(std::string_view text, int min, int max) {
    const auto [low, high] = ReadPair<int>(
        text, [&](std::string_view part) { return RequireWithin(text, ParseWhole(part), min, max); },
        "a whole range");
    RequireOrdered(text, low, high);
    return IntRange(low, high);
}

FloatRange TableParser::ParseRangeIn(std::string_view text, double min, double max) {
    const auto [low, high] = ReadPair<double>(
        text, [&](std::string_view part) { return RequireWithin(text, ParseReal(part), min, max); }, "a range");
    RequireOrdered(text, low, high);
    // Bounds and order are checked on the doubles; rounding to float afterwards cannot swap the
    // ends, though close ones may become equal.
    return FloatRange(static_cast<float>(low), static_cast<float>(high));
}

// The coordinates are independent, so there is no order check: "7/2" is a valid position but not a
// valid bounded range.
Vector2Int TableParser::ParsePositionIn(std::string_view text, int min, int max) {
    const auto [x, y] = ReadPair<int>(
        text, [&](std::string_view part) { return RequireWithin(text, ParseWhole(part), min, max); }, "a position");
    return Vector2Int{x, y};
}

// The coefficient alone carries the sign, so zero and a negative exponent both pass this check.
engine::LargeNumber TableParser::ExponentialParseToLargeAmount(std::string_view text) {
    const engine::LargeNumber value = ExponentialParseToLargeNumber(text);
    if (value.Coefficient() < 0.0) throw CellFormatError(Quoted(text) + " is out of range: it must not be negative");
    return value;
}

engine::LargeNumber TableParser::ParseLargeAmount(std::string_view text) {
    const engine::LargeNumber value = ParseLargeNumber(text);
    if (value.Coefficient() < 0.0) throw CellFormatError(Quoted(text) + " is out of range: it must not be negative");
    return value;
}

// Compiled once and kept, because building a std::regex is costly compared with using it.
const std::regex& TableParser::Whitespace() {
    static const std::regex pattern("\\s+");
    return pattern;
}

const engine::text::Culture& TableParser::Culture() { return TableCulture(); }

// Assigns over the shared object without a lock, so call it while no other thread reads cells.
// References obtained earlier from Culture() see the new value.
void TableParser::SetCulture(const engine::text::Culture& culture) { TableCulture() = culture; }

// Narrows the view without copying, so the result still points into the caller's text. The cast is
// needed because std::isspace is undefined for negative char values, which non-ASCII bytes can be.
std::string_view TableParser::Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

int TableParser::ParseWhole(std::string_view text) {
    const auto value = engine::text::ParseInt32(text, Culture(), engine::text::NumberStyles::Integer);
    if (!value) throw CellFormatError(Quoted(text) + " is not a whole number");
    return *value;
}

std::int64_t TableParser::ParseLongWhole(std::string_view text) {
    const auto value = engine::text::ParseInt64(text, Culture(), engine::text::NumberStyles::Integer);
    if (!value) throw CellFormatError(Quoted(text) + " is not a whole number");
    return *value;
}

double TableParser::ParseReal(std::string_view text) {
    const auto value = engine::text::ParseDouble(text, Culture(), engine::text::kFloatWithThousands);
    if (!value) throw CellFormatError(Quoted(text) + " is not a number");
    return *value;
}

bool TableParser::ParseFlag(std::string_view text) {
    const std::string_view word = Trim(text);
    // `expected` must be in lower case, since only the cell's letters are lowered. The sizes are
    // compared first because this form of std::equal would otherwise read past the end of a
    // shorter word.
    auto equals = [word](std::string_view expected) {
        return word.size() == expected.size() &&
               std::equal(word.begin(), word.end(), expected.begin(),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    throw CellFormatError(Quoted(text) + " is not true or false");
}

// Strips every '%' at the ends, so "%%5%" gives 5, but a blank outside the sign stops the
// stripping. It parses the number itself instead of calling ParseReal, so that the error quotes
// the cell as written.
double TableParser::ParsePercent(std::string_view text) {
    std::string_view number = text;
    while (!number.empty() && number.front() == '%') number.remove_prefix(1);
    while (!number.empty() && number.back() == '%') number.remove_suffix(1);
    const auto value = engine::text::ParseDouble(number, Culture(), engine::text::kFloatWithThousands);
    if (!value) throw CellFormatError(Quoted(text) + " is not a percentage");
    return *value;
}

std::vector<std::string> TableParser::ParsePlainList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::string_view part : SplitViews(text, separator)) parts.emplace_back(part);
    return parts;
}

// "a, ,b," split at ',' gives "a" and "b". An empty text gives an empty list, where ParsePlainList
// gives one empty string.
std::vector<std::string> TableParser::ParseStringList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::string_view part : SplitViews(text, separator)) {
        const std::string_view trimmed = Trim(part);
        if (!trimmed.empty()) parts.emplace_back(trimmed);
    }
    return parts;
}

std::string TableParser::RemoveWhitespaces(std::string_view text) {
    return std::regex_replace(std::string(text), Whitespace(), "");
}

std::vector<std::pair<std::string, std::string>> TableParser::ParseParameters(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> parameters;
    for (std::string_view entry : SplitViews(text, ';')) {
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        while (true) {
            // Cutting at either brace turns "A{5}" into "A", "5" and an empty tail, of which the
            // first two are used.
            const std::size_t at = entry.find_first_of("{}", start);
            parts.push_back(entry.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
            if (at == std::string_view::npos) break;
            start = at + 1;
        }
        // The empty entry after a trailing ';' has one part and is dropped here without an error,
        // as is any entry without a brace.
        if (parts.size() < 2) continue;
        parameters.emplace_back(std::string(parts[0]), std::string(parts[1]));
    }
    return parameters;
}

// Takes the ends as written, with no order check: "9/2" reaches FloatRange as 9 and 2.
// ParseRangeIn refuses it.
FloatRange TableParser::ParseRange(std::string_view text) {
    const auto [low, high] = ReadPair<double>(
        text, [](std::string_view part) { return ParseReal(part); }, "a range");
    return FloatRange(static_cast<float>(low), static_cast<float>(high));
}

IntRange TableParser::ParseIntRange(std::string_view text) {
    const auto [low, high] = ReadPair<int>(
        text, [](std::string_view part) { return ParseWhole(part); }, "a whole range");
    return IntRange(low, high);
}

Vector2Int TableParser::ParsePosition(std::string_view text) {
    const auto [x, y] = ReadPair<int>(
        text, [](std::string_view part) { return ParseWhole(part); }, "a position");
    return Vector2Int{x, y};
}

engine::LargeNumber TableParser::ExponentialParseToLargeNumber(std::string_view text) {
    // Pieces between "E+" marks, empty ones dropped, so "1.5E+" is just 1.5. The mark is matched
    // in upper case; "1.5e+4" stays whole and ParseReal reads its exponent.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find("E+", start);
        const std::string_view part =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) break;
        start = at + 2;
    }
    if (parts.empty()) throw CellFormatError(Quoted(text) + " is not a large number");
    double coefficient = 0.0;
    std::int64_t exponent = 0;
    try {
        coefficient = ParseReal(parts[0]);
        if (parts.size() > 1) exponent = ParseLongWhole(parts[1]);
    } catch (const CellFormatError&) {
        // The inner error quotes only one piece, so it is replaced by one that quotes the whole
        // cell.
        throw CellFormatError(Quoted(text) + " is not a large number (cE+m)");
    }
    // c x 10^m = d.ddd x 10^power = (d.ddd x 10^rest) x 1000^steps, from the
    // shortest decimal digits of c, so that written values stay exact.
    const engine::text::DecimalDigits digits = engine::text::ShortestDigits(coefficient);
    if (digits.IsZero()) return engine::LargeNumber();
    // Clamping before the addition keeps an exponent near the 64-bit limits from overflowing. A
    // magnitude step is three powers of ten, so this is four times the span of the largest
    // magnitude.
    constexpr std::int64_t kLimit = 12LL * engine::LargeNumber::kMaxMagnitude;
    const std::int64_t power = std::clamp<std::int64_t>(exponent, -kLimit, kLimit) + digits.scale - 1;
    // Rounds down below zero too, so that `rest` is 0, 1 or 2. Power 4 gives 1 step and rest 1;
    // power -1 gives -1 step and rest 2, where plain division would give 0 and -1.
    const std::int64_t steps = power >= 0 ? power / 3 : -((-power + 2) / 3);
    const std::int64_t rest = power - 3 * steps;
    // For "1.5E+4" the digits 15 become "1.5e1", read back as 15. Going through text rounds once,
    // where multiplying by a power of ten could add a second error. A single digit gives a form
    // like "5.e0", which from_chars accepts.
    const std::string written = digits.digits.substr(0, 1) + "." + digits.digits.substr(1) + "e" + std::to_string(rest);
    double value = 0.0;
    std::from_chars(written.data(), written.data() + written.size(), value);
    // One above the largest magnitude, so that an oversized value stays distinct from the largest
    // allowed one after the clamp.
    constexpr std::int64_t kMagnitudeLimit = engine::LargeNumber::kMaxMagnitude + 1LL;
    return engine::LargeNumber(digits.negative ? -value : value,
                               static_cast<int>(std::clamp<std::int64_t>(steps, -kMagnitudeLimit, kMagnitudeLimit)));
}

// Coefficient and magnitude go to LargeNumber as written, without the digit shifting of the
// exponential format.
engine::LargeNumber TableParser::ParseLargeNumber(std::string_view text) {
    const auto parts = SplitViews(text, '/');
    if (parts.size() < 2) throw CellFormatError(Quoted(text) + " is not a large number (c/m)");
    try {
        const double coefficient = ParseReal(parts[0]);
        const int magnitude = ParseWhole(parts[1]);
        return engine::LargeNumber(coefficient, magnitude);
    } catch (const CellFormatError&) {
        throw CellFormatError(Quoted(text) + " is not a large number (c/m)");
    }
}

}  // namespace game
