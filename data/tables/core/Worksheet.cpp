/*
 * Holds a worksheet as a rectangular grid and answers lookups by column name and row key. CSV text
 * becomes rows of strings, which the constructor pads to one width, labels with column and key,
 * and indexes by key. Lookups return pointers and spans into that grid, so they are valid only
 * while the worksheet lives.
 */
#include "data/tables/core/Worksheet.h"

#include <algorithm>

#include "data/tables/core/Csv.h"

namespace game {

// Column letters have no zero digit, hence the minus 1 on each carry: index 27 gives B, then 27 /
// 26 - 1 = 0 puts A in front, making "AB".
std::string WorksheetCell::Position() const {
    std::string letters;
    int index = columnIndex;
    do {
        letters.insert(letters.begin(), static_cast<char>('A' + index % 26));
        index = index / 26 - 1;
    } while (index >= 0);
    return letters + std::to_string(rowNumber);
}

Worksheet::Worksheet(std::string source, std::vector<std::vector<std::string>> rows, std::string_view keyColumn)
    : source_(std::move(source)) {
    if (rows.empty()) return;
    // A copy, because the loop below moves the texts out of `rows`, the header row's included.
    const std::vector<std::string> header = rows.front();
    std::size_t width = header.size();
    // A row longer than the header widens the whole grid; cells beyond the header get an empty
    // column name.
    for (const auto& row : rows) width = std::max(width, row.size());
    std::size_t keyIndex = 0;
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (header[c] == keyColumn) {
            keyIndex = c;
            break;
        }
    }
    keyColumnName_ = keyIndex < header.size() ? header[keyIndex] : std::string();
    rows_.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::string>& texts = rows[r];
        texts.resize(width);
        // Copied before the inner loop moves this text into its cell.
        const std::string key = texts[keyIndex];
        std::vector<WorksheetCell> cells;
        cells.reserve(width);
        for (std::size_t c = 0; c < width; ++c) {
            WorksheetCell cell;
            cell.text = std::move(texts[c]);
            cell.column = c < header.size() ? header[c] : std::string();
            cell.rowKey = key;
            cell.columnIndex = static_cast<int>(c);
            cell.rowNumber = static_cast<int>(r) + 1;
            cells.push_back(std::move(cell));
        }
        // try_emplace keeps the first row of a repeated key. The header row is indexed too, under
        // the key column's name.
        rowByKey_.try_emplace(key, r);
        rows_.push_back(std::move(cells));
    }
}

std::optional<Worksheet> Worksheet::FromCsv(std::string_view csv, std::string source, std::string_view keyColumn,
                                            std::string* error) {
    std::string reason;
    auto rows = ParseCsv(csv, &reason);
    if (!rows) {
        if (error != nullptr) *error = reason;
        return std::nullopt;
    }
    if (rows->empty()) {
        if (error != nullptr) *error = "the worksheet has no header row";
        return std::nullopt;
    }
    return Worksheet(std::move(source), std::move(*rows), keyColumn);
}

std::span<const WorksheetCell> Worksheet::Header() const {
    if (rows_.empty()) return {};
    return rows_.front();
}

std::vector<const WorksheetCell*> Worksheet::Column(std::string_view name) const {
    std::vector<const WorksheetCell*> cells;
    if (rows_.empty()) return cells;
    const auto& header = rows_.front();
    const auto found =
        std::find_if(header.begin(), header.end(), [name](const WorksheetCell& c) { return c.text == name; });
    if (found == header.end()) return cells;
    const auto index = static_cast<std::size_t>(found - header.begin());
    cells.reserve(rows_.size());
    // Padding gave the rows one width, so the header's index is valid in each.
    for (const auto& row : rows_) cells.push_back(&row[index]);
    return cells;
}

std::span<const WorksheetCell> Worksheet::Row(std::string_view key) const {
    const auto found = rowByKey_.find(std::string(key));
    if (found == rowByKey_.end()) return {};
    return rows_[found->second];
}

// An unknown key gives an empty row, so the loop ends at null; among columns of the same name the
// leftmost wins.
const WorksheetCell* Worksheet::Cell(std::string_view rowKey, std::string_view column) const {
    for (const WorksheetCell& cell : Row(rowKey)) {
        if (cell.column == column) return &cell;
    }
    return nullptr;
}

}  // namespace game
