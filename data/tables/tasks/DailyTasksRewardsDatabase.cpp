/*
 * Turns the worksheet of daily-task milestones into a list, with one callback filling each row.
 * The key cell goes through ReadKeyCell first, then ReadRowCells hands over cells that are matched
 * by column name, so a reward whose column is not met keeps its default.
 */
#include "data/tables/tasks/DailyTasksRewardsDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

std::vector<DailyTasksRewardVo> DailyTasksRewardsDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<DailyTasksRewardVo>(worksheet, KeyColumn(), [](const auto& c, DailyTasksRewardVo& row) {
        row.completedTasksCount = ReadKeyCell(
            c, [](std::string_view text) { return TableParser::ParseWholeIn(text, 0, table_limits::kMaxAmount); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "GoldReward") {
                // Gold is a LargeNumber and has its own parser; the crystals below are a plain int
                // with a fixed range.
                row.goldReward = TableParser::ExponentialParseToLargeAmount(cell.text);
            } else if (cell.column == "CrystalReward") {
                row.crystalReward = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            } else if (cell.column == "IncomeTimeGoldReward") {
                // The cast to int keeps the value only while kMaxSeconds fits in an int.
                row.incomeTimeGoldReward = static_cast<int>(TableParser::ParseLongWholeIn(cell.text, 0, table_limits::kMaxSeconds));
            } else if (cell.column == "SpriteId") {
                row.spriteId = cell.text;
            }
        });
    });
}

}  // namespace game
