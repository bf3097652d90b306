/*
 * Loads the notification schedule, in which one row ties a delay to a list of notification ids.
 * The ids are split and parsed here, but not matched against the notification table.
 */
#include "data/tables/tasks/NotificationsTimeDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

std::vector<NotificationsTimeVo> NotificationsTimeDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<NotificationsTimeVo>(worksheet, KeyColumn(), [](const auto& c, NotificationsTimeVo& row) {
        row.id = ReadKeyCell(
            c, [](std::string_view text) { return TableParser::ParseWholeIn(text, 0, table_limits::kMaxAmount); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "NotificationIds") {
                // Only the view shrinks as separators are trimmed from both ends, so the cell's
                // text stays as it was: ";1;2;" is split as "1;2".
                std::string_view ids = cell.text;
                while (!ids.empty() && ids.front() == ';') ids.remove_prefix(1);
                while (!ids.empty() && ids.back() == ';') ids.remove_suffix(1);
                // A repeated cell of this column replaces the earlier ids instead of adding to
                // them.
                row.notificationIds.clear();
                for (const std::string& part : TableParser::ParsePlainList(ids, ';')) {
                    row.notificationIds.push_back(TableParser::ParseWholeIn(part, 0, table_limits::kMaxAmount));
                }
            } else if (cell.column == "DelaySeconds") {
                // The delay stays 64-bit and has its own limit, kMaxLongSeconds.
                row.delaySeconds = TableParser::ParseLongWholeIn(cell.text, 0, table_limits::kMaxLongSeconds);
            }
        });
    });
}

}  // namespace game
