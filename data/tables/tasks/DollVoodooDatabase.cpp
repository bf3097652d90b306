/*
 * Reads the boost rows of the voodoo doll, filling the three fields of a row in one pass over its
 * cells.
 */
#include "data/tables/tasks/DollVoodooDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

std::vector<DollVoodooData> DollVoodooDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<DollVoodooData>(worksheet, KeyColumn(), [](const auto& c, DollVoodooData& row) {
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "LevelUnit") {
                // The range starts at 1, so the default level 0 stands apart from a level that was
                // read.
                row.level = TableParser::ParseWholeIn(cell.text, 1, table_limits::kMaxLevel);
            } else if (cell.column == "BoostTime") {
                // Both times are parsed as long and narrowed, which relies on kMaxSeconds fitting
                // in an int.
                row.boostTime = static_cast<int>(TableParser::ParseLongWholeIn(cell.text, 0, table_limits::kMaxSeconds));
            } else if (cell.column == "ReducingTimeOn") {
                row.reducingTime = static_cast<int>(TableParser::ParseLongWholeIn(cell.text, 0, table_limits::kMaxSeconds));
            }
        });
    });
}

}  // namespace game
