/*
 * Reads one row per god level, with a large number for each god column, and finds rows by level.
 * Gods are not listed in code: each column header other than the key is taken as a god id.
 */
#include "data/tables/gods/MetaCharacterLevelDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

// Matches the level stored in the row, not the row's position.
const MetaCharacterLevelVo* MetaCharacterLevelDatabase::GetByLevel(int level) const {
    for (const MetaCharacterLevelVo& row : data) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

std::vector<MetaCharacterLevelVo> MetaCharacterLevelDatabase::Parse(const Worksheet& worksheet) {
    const std::string key = KeyColumn();
    return ParseListTable<MetaCharacterLevelVo>(worksheet, key, [&key](const auto& c, MetaCharacterLevelVo& row) {
        row.level = ReadKeyCell(
            c, [](std::string_view text) { return TableParser::ParseWholeIn(text, 1, table_limits::kMaxLevel); });
        ReadRowCells(c, [&](const WorksheetCell& cell) {
            // Without this the key column would be stored as a god called "Level".
            if (cell.column == key) return;
            row.characters.Add(cell.column, TableParser::ExponentialParseToLargeAmount(cell.text));
        });
    });
}

}  // namespace game
