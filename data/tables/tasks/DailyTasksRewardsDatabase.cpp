#include "data/tables/tasks/DailyTasksRewardsDatabase.h"

#include "data/tables/core/TableParser.h"

namespace game {

std::vector<DailyTasksRewardVo> DailyTasksRewardsDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<DailyTasksRewardVo>(worksheet, KeyColumn(), [](const auto& c, DailyTasksRewardVo& row) {
        row.completedTasksCount = ReadKeyCell(c, [](std::string_view text) { return TableParser::ParseWhole(text); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "GoldReward") {
                row.goldReward = TableParser::ExponentialParseToLargeNumber(cell.text);
            } else if (cell.column == "CrystalReward") {
                row.crystalReward = TableParser::ParseWhole(cell.text);
            } else if (cell.column == "IncomeTimeGoldReward") {
                row.incomeTimeGoldReward = TableParser::ParseWhole(cell.text);
            } else if (cell.column == "SpriteId") {
                row.spriteId = cell.text;
            }
        });
    });
}

}  // namespace game
