#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

// One cell of a worksheet: its text, the name of its column (the header cell
// above it), the key of its row (the key-column cell of the same row) and
// where it stands.
struct WorksheetCell {
    std::string text;
    std::string column;
    std::string rowKey;
    int columnIndex = 0;  // from 0
    int rowNumber = 0;    // from 1; the header row is row 1

    // The spreadsheet address of the cell, for example "B7".
    std::string Position() const;
};

// A grid of text cells with one header row and one key column, as a data
// table reads it. Column names and keys are compared exactly.
class Worksheet {
public:
    // A worksheet of the given rows, the first being the header row; shorter
    // rows are padded with empty cells to the header's width. `source` names
    // the worksheet in messages (usually its file). The key column is the
    // first column of that name, or the first column when none has it.
    Worksheet(std::string source, std::vector<std::vector<std::string>> rows, std::string_view keyColumn);

    // Reads CSV text (see Csv.h); empty, with the reason in `error`, when the
    // text is not valid CSV or has no header row.
    static std::optional<Worksheet> FromCsv(std::string_view csv, std::string source, std::string_view keyColumn,
                                            std::string* error = nullptr);

    const std::string& Source() const { return source_; }
    // The name of the key column (empty for an empty worksheet).
    const std::string& KeyColumnName() const { return keyColumnName_; }
    // The header cells, left to right.
    std::span<const WorksheetCell> Header() const;
    // Every row, the header row first.
    const std::vector<std::vector<WorksheetCell>>& Rows() const { return rows_; }

    // The cells of the first column of that name, top to bottom, the header
    // cell first; empty when no column has the name.
    std::vector<const WorksheetCell*> Column(std::string_view name) const;
    // The cells of the first row whose key is that text, left to right (the
    // key cell among them); empty when no row has the key.
    std::span<const WorksheetCell> Row(std::string_view key) const;
    // The cell of a row and a column, or null.
    const WorksheetCell* Cell(std::string_view rowKey, std::string_view column) const;

private:
    std::string source_;
    std::string keyColumnName_;
    std::vector<std::vector<WorksheetCell>> rows_;
    std::unordered_map<std::string, std::size_t> rowByKey_;
};

}  // namespace game
