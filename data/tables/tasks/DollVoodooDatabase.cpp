#include "data/tables/tasks/DollVoodooDatabase.h"

#include "data/tables/core/TableParser.h"

namespace game {

std::vector<DollVoodooData> DollVoodooDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<DollVoodooData>(worksheet, KeyColumn(), [](const auto& c, DollVoodooData& row) {
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "LevelUnit") {
                row.level = TableParser::ParseWhole(cell.text);
            } else if (cell.column == "BoostTime") {
                row.boostTime = TableParser::ParseWhole(cell.text);
            } else if (cell.column == "ReducingTimeOn") {
                row.reducingTime = TableParser::ParseWhole(cell.text);
            }
        });
    });
}

}  // namespace game
