#pragma once

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/core/TableError.h"
#include "data/tables/core/TableParseContext.h"
#include "data/tables/core/Vector2Int.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/signal/TypeName.h"
#include "engine/text/Culture.h"
#include "foundation/collections/ArgumentErrors.h"
#include "foundation/collections/EnumUtils.h"
#include "foundation/ranges/FloatRange.h"
#include "foundation/ranges/IntRange.h"

namespace game {

// The worksheet reader: the table walk and every cell format. Readers throw
// CellFormatError with the reason when a text is not in their format; the
// row helpers below turn that into a TableError that names the cell.
class TableParser {
public:
    // One or more blanks of any kind.
    static const std::regex& Whitespace();

    // The culture whose decimal mark and group separator every number cell
    // is read with. The worksheets are written in the invariant culture,
    // which is the default, so that tables read the same on every device.
    static const engine::text::Culture& Culture();
    // Reads number cells with another culture from now on.
    static void SetCulture(const engine::text::Culture& culture);

    // Walks the key column from top to bottom: a cell equal to the key
    // column's name is skipped, "--" ends the table, any other cell is a row
    // handed to parseRow. Returns the filled table.
    template <class T>
    static T ParseTable(TableParseContext<T>& context, std::string_view keyColumn) {
        context.init(context);
        for (const WorksheetCell* keyCell : context.ss->Column(keyColumn)) {
            if (keyCell->text == keyColumn) continue;
            if (keyCell->text == "--") break;
            context.cell = keyCell;
            context.row = context.ss->Row(keyCell->text);
            context.parseRow(context);
        }
        return std::move(context.value);
    }

    // "a/b": the reals a (minimum) and b (maximum); further parts are ignored.
    static FloatRange ParseRange(std::string_view text);
    // "25%": the real left after removing '%' from both ends (25, not 0.25).
    static double ParsePercent(std::string_view text);
    // Splits at every separator, trims each part and drops the empty ones.
    static std::vector<std::string> ParseStringList(std::string_view text, char separator);
    // The text with every run of blanks removed.
    static std::string RemoveWhitespaces(std::string_view text);
    // "cE+m": c x 10^m as a large number ("1.5E+4" is (15, 1)); a text
    // without "E+" is read whole as a real, which may carry its own exponent.
    static engine::LargeNumber ExponentialParseToLargeNumber(std::string_view text);
    // "c/m": c x 1000^m as a large number ("1.5/2" is (1.5, 2)).
    static engine::LargeNumber ParseLargeNumber(std::string_view text);

    // A whole number: blanks around, a sign, digits; no group separator, no decimals.
    static int ParseWhole(std::string_view text);
    // The same, 64-bit.
    static std::int64_t ParseLongWhole(std::string_view text);
    // A real: blanks and sign, digits with group separators, decimal mark, exponent.
    static double ParseReal(std::string_view text);
    // "true" or "false" in any case, blanks around allowed.
    static bool ParseFlag(std::string_view text);
    // Splits at every separator, keeping the parts as written (empty ones too).
    static std::vector<std::string> ParsePlainList(std::string_view text, char separator = '/');
    // "a/b": two whole numbers, minimum and maximum.
    static IntRange ParseIntRange(std::string_view text);
    // "x/y": two whole numbers.
    static Vector2Int ParsePosition(std::string_view text);

    // The readers above, for a cell whose number the game can only use
    // within [min, max]: a number outside (quoted in the reason) is a
    // CellFormatError, so that the table refuses the worksheet before any
    // arithmetic is done on it.
    static int ParseWholeIn(std::string_view text, int min, int max);
    static std::int64_t ParseLongWholeIn(std::string_view text, std::int64_t min, std::int64_t max);
    static double ParseRealIn(std::string_view text, double min, double max);
    static double ParsePercentIn(std::string_view text, double min, double max);
    // Both ends within [min, max], and the minimum not above the maximum.
    static IntRange ParseIntRangeIn(std::string_view text, int min, int max);
    static FloatRange ParseRangeIn(std::string_view text, double min, double max);
    // Both coordinates within [min, max].
    static Vector2Int ParsePositionIn(std::string_view text, int min, int max);
    // A large number of either format that is not negative (an amount or a price).
    static engine::LargeNumber ExponentialParseToLargeAmount(std::string_view text);
    static engine::LargeNumber ParseLargeAmount(std::string_view text);

    // A parameter list "Name{value};Name{value}": each entry split at ';' is
    // split again at '{' and '}'; entries giving fewer than two parts are
    // dropped; the first part (untrimmed) is the name, the second the value.
    static std::vector<std::pair<std::string, std::string>> ParseParameters(std::string_view text);

    // The member named exactly so; unless namesOnly, also the member whose
    // number the text writes in digits. Empty when no member matches.
    template <DeclaredEnum E>
    static std::optional<E> ParseMemberExact(std::string_view text, bool namesOnly = false) {
        for (const EnumMember<E>& member : EnumUtils<E>::Members()) {
            if (member.name == text) return member.value;
        }
        if (namesOnly) return std::nullopt;
        const std::string_view trimmed = Trim(text);
        long long number = 0;
        const char* first = trimmed.data() + (trimmed.starts_with('+') ? 1 : 0);
        const char* last = trimmed.data() + trimmed.size();
        if (first == last) return std::nullopt;
        const auto [end, error] = std::from_chars(first, last, number);
        if (error != std::errc() || end != last || !EnumUtils<E>::IsValueInEnumRange(number)) return std::nullopt;
        return static_cast<E>(number);
    }
    // The member whose name matches ignoring case, or whose number the text
    // writes. Empty when no declared member matches.
    template <DeclaredEnum E>
    static std::optional<E> ParseMemberAnyCase(std::string_view text) {
        try {
            const E value = EnumUtils<E>::ParseEnum(text);
            if (!EnumUtils<E>::IsValidEnumValue(value)) return std::nullopt;
            return value;
        } catch (const ArgumentError&) {
            return std::nullopt;
        }
    }
    // The member named exactly so (or numbered so), or a CellFormatError.
    template <DeclaredEnum E>
    static E RequireMemberExact(std::string_view text, bool namesOnly = false) {
        if (auto value = ParseMemberExact<E>(text, namesOnly)) return *value;
        throw CellFormatError("\"" + std::string(text) + "\" is not a member of " + EnumTypeName<E>());
    }

    // The text without blanks at either end.
    static std::string_view Trim(std::string_view text);
    // True when the text is empty after trimming.
    static bool IsBlank(std::string_view text) { return Trim(text).empty(); }

    // The name of an enumeration for messages, without its namespace ("EBoosterType").
    template <class E>
    static std::string EnumTypeName() {
        const std::string full = engine::TypeName<E>();
        const std::size_t colon = full.rfind("::");
        return colon == std::string::npos ? full : full.substr(colon + 2);
    }
};

// Reads the current row's cells left to right with `read(cell)`, skipping
// cells whose trimmed text is empty unless readBlank is set. A reader error
// (CellFormatError, or the argument error of a repeated map key) ends the
// walk with a TableError naming that cell.
template <class T, class F>
void ReadRowCells(const TableParseContext<T>& context, F&& read, bool readBlank = false) {
    for (const WorksheetCell& cell : context.row) {
        if (!readBlank && TableParser::IsBlank(cell.text)) continue;
        try {
            read(cell);
        } catch (const CellFormatError& error) {
            throw TableError(context.ss->Source(), cell.Position(), cell.column, error.what());
        } catch (const ArgumentError& error) {
            throw TableError(context.ss->Source(), cell.Position(), cell.column, error.what());
        }
    }
}

// Reads the current row's key with `read(text)`, naming the key cell in any error.
template <class T, class F>
auto ReadKeyCell(const TableParseContext<T>& context, F&& read) {
    try {
        return read(std::string_view(context.cell->text));
    } catch (const CellFormatError& error) {
        throw TableError(context.ss->Source(), context.cell->Position(), context.cell->column, error.what());
    }
}

}  // namespace game

namespace game {

// Walks a worksheet into a list of rows: for each row a new Row is filled
// by `fill(context, row)` and appended, so rows keep worksheet order.
template <class Row, class Fill>
std::vector<Row> ParseListTable(const Worksheet& worksheet, std::string_view keyColumn, Fill fill) {
    TableParseContext<std::vector<Row>> context;
    context.ss = &worksheet;
    context.init = [](TableParseContext<std::vector<Row>>& c) { c.value.clear(); };
    context.parseRow = [&fill](TableParseContext<std::vector<Row>>& c) {
        Row row;
        fill(c, row);
        c.value.push_back(std::move(row));
    };
    return TableParser::ParseTable(context, keyColumn);
}

}  // namespace game
