/*
 * Loads the notification texts and looks them up by id. Parse keeps the rows in a list, and
 * GetNotification scans that list.
 */
#include "data/tables/tasks/NotificationsDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

const NotificationVo* NotificationsDatabase::GetNotification(int id) const {
    // Iterating by reference matters: the returned address must be that of the row in data, not of
    // a loop copy. It holds only while data is unchanged.
    for (const NotificationVo& row : data) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

std::vector<NotificationVo> NotificationsDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<NotificationVo>(worksheet, KeyColumn(), [](const auto& c, NotificationVo& row) {
        row.id = ReadKeyCell(
            c, [](std::string_view text) { return TableParser::ParseWholeIn(text, 0, table_limits::kMaxAmount); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Name") {
                // The name and description are stored as they stand, with no check that such a
                // text exists.
                row.name = cell.text;
            } else if (cell.column == "Description") {
                row.description = cell.text;
            }
        });
    });
}

}  // namespace game
