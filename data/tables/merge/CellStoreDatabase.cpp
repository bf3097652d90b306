/*
 * Reads the cell positions and works out the grid size that the first of them span. Rows count by
 * their index in the table; the parsed id plays no part in the size.
 */
#include "data/tables/merge/CellStoreDatabase.h"

#include <algorithm>

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"

namespace game {

Vector2Int CellStoreDatabase::GetGridSizeForLevel(int level) const {
    if (level < 0) return {1, 1};
    std::size_t last = static_cast<std::size_t>(level);
    if (last >= data.size()) {
        engine::log::Error("[GridSettings] GetGridSizeForLevel: level " + std::to_string(level) +
                           " is past the last cell row (" + std::to_string(data.size()) + " rows)");
        // Without this return, size() - 1 would wrap around on an empty table.
        if (data.empty()) return {1, 1};
        last = data.size() - 1;
    }
    Vector2Int largest{0, 0};
    // The level itself is included: level 2 with positions (0, 0), (1, 0) and (0, 1) has largest
    // (1, 1), hence a 2 by 2 grid.
    for (std::size_t i = 0; i <= last; ++i) {
        largest.x = std::max(largest.x, data[i].position.x);
        largest.y = std::max(largest.y, data[i].position.y);
    }
    return {largest.x + 1, largest.y + 1};
}

std::vector<CellStoreData> CellStoreDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<CellStoreData>(worksheet, KeyColumn(), [](const auto& c, CellStoreData& row) {
        row.id = ReadKeyCell(
            c, [](std::string_view text) { return TableParser::ParseWholeIn(text, 0, table_limits::kMaxAmount); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Position") row.position = TableParser::ParsePositionIn(cell.text, 0, table_limits::kMaxGridCoordinate);
        });
    });
}

}  // namespace game
