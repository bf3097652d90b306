/*
 * Reads a worksheet into plain text rows, keeping just the cells of the columns named at
 * construction. Parse records the source first and then builds the rows, which callers query by
 * column name.
 */
#include "data/resources/RegistrySheet.h"

#include <algorithm>

#include "data/tables/core/TableParser.h"

namespace game {

const std::string& RegistryRow::Text(std::string_view column) const {
    // Static because the function returns a reference, which must outlive the call when the column
    // has no cell.
    static const std::string none;
    const WorksheetCell* cell = CellOf(column);
    return cell != nullptr ? cell->text : none;
}

const WorksheetCell* RegistryRow::CellOf(std::string_view column) const {
    for (const WorksheetCell& cell : cells) {
        if (cell.column == column) return &cell;
    }
    return nullptr;
}

RegistrySheet::RegistrySheet(std::string worksheet, std::string keyColumn, std::vector<std::string> columns)
    : worksheet_(std::move(worksheet)), keyColumn_(std::move(keyColumn)), columns_(std::move(columns)) {}

std::vector<std::string> RegistrySheet::KnownColumns() const {
    std::vector<std::string> known = {keyColumn_};
    known.insert(known.end(), columns_.begin(), columns_.end());
    return known;
}

std::vector<RegistryRow> RegistrySheet::Parse(const Worksheet& worksheet) {
    source_ = worksheet.Source();
    return ParseListTable<RegistryRow>(worksheet, keyColumn_, [this](const auto& c, RegistryRow& row) {
        // The key is stored exactly as its cell holds it, whereas the other cells are trimmed
        // below.
        row.key = c.cell->text;
        for (const WorksheetCell& cell : c.row) {
            if (std::find(columns_.begin(), columns_.end(), cell.column) == columns_.end()) continue;
            WorksheetCell kept = cell;
            // A cell of blanks becomes empty, so Text gives the same result as for an absent cell.
            kept.text = std::string(TableParser::Trim(cell.text));
            row.cells.push_back(std::move(kept));
        }
    });
}

}  // namespace game
