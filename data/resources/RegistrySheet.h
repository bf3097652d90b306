#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"

namespace game {

// One row of a registry worksheet: its key and its cells in the columns the
// sheet knows (with their positions, for messages).
struct RegistryRow {
    std::string key;
    std::vector<WorksheetCell> cells;

    // The text of a column's cell, or empty.
    const std::string& Text(std::string_view column) const;
    // The cell of a column, or null.
    const WorksheetCell* CellOf(std::string_view column) const;
};

// A registry worksheet read as text: the registry turns its rows into
// entries. Which columns it has is given at construction.
class RegistrySheet final : public AbstractDatabase<std::vector<RegistryRow>> {
public:
    RegistrySheet(std::string worksheet, std::string keyColumn, std::vector<std::string> columns);

    std::string AssociatedWorksheet() const override { return worksheet_; }
    std::string KeyColumn() const override { return keyColumn_; }
    std::vector<std::string> KnownColumns() const override;
    // The file the rows were read from.
    const std::string& Source() const { return source_; }

protected:
    std::vector<RegistryRow> Parse(const Worksheet& worksheet) override;

private:
    std::string worksheet_;
    std::string keyColumn_;
    std::vector<std::string> columns_;
    std::string source_;
};

}  // namespace game
