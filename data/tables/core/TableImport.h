#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/core/Worksheet.h"

namespace game {

// Reads a worksheet file (CSV, UTF-8) with the given key column. Empty, with
// the reason in `error`, when the file is missing, unreadable or not CSV.
std::optional<Worksheet> ReadWorksheetFile(const std::filesystem::path& file, std::string_view keyColumn,
                                           std::string* error = nullptr);

// The problems of a worksheet's layout for a table, each a finished message
// naming the cell: a missing key column, a column the table does not read,
// a column named twice, a filled cell outside any column, and an empty or
// repeated key above the end marker "--".
std::vector<std::string> CheckWorksheetLayout(const Worksheet& worksheet, const IAbstractDatabase& table);

// Imports a worksheet into a table: its layout is checked, then the table
// reads it. Every problem is logged and added to `problems`; on any problem
// the table keeps its previous content and the answer is false.
bool ImportWorksheet(IAbstractDatabase& table, const Worksheet& worksheet,
                     std::vector<std::string>* problems = nullptr);
// The same from CSV text; `source` names it in messages.
bool ImportWorksheetText(IAbstractDatabase& table, std::string_view csv, const std::string& source,
                         std::vector<std::string>* problems = nullptr);
// The same from a file.
bool ImportWorksheetFile(IAbstractDatabase& table, const std::filesystem::path& file,
                         std::vector<std::string>* problems = nullptr);

// Calls `visit(row)` for each row of the table part of a worksheet, as the
// table walk sees it: rows keyed with the key column's name are skipped and
// "--" ends the table.
template <class F>
void ForEachTableRow(const Worksheet& worksheet, F&& visit) {
    const std::string& key = worksheet.KeyColumnName();
    for (const WorksheetCell* keyCell : worksheet.Column(key)) {
        if (keyCell->text == key) continue;
        if (keyCell->text == "--") break;
        visit(worksheet.Rows()[static_cast<std::size_t>(keyCell->rowNumber - 1)]);
    }
}

}  // namespace game
