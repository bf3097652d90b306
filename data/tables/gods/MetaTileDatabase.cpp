/*
 * Reads the altar tiles, each with a list of incomes and a list of costs, and finds them by id.
 * Both lists are written as whole numbers parted by '/', and an entry's place in its list is its
 * level.
 */
#include "data/tables/gods/MetaTileDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

namespace {
// "10/20/35" becomes {10, 20, 35}. Each number must lie between 0 and kMaxAmount.
std::vector<int> WholeList(std::string_view text) {
    std::vector<int> values;
    for (const std::string& part : TableParser::ParseStringList(text, '/'))
        values.push_back(TableParser::ParseWholeIn(part, 0, table_limits::kMaxAmount));
    return values;
}
}  // namespace

const MetaTileVo* MetaTileDatabase::GetById(std::string_view id) const {
    for (const MetaTileVo& row : data) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Incomes and costs are filled independently and their lengths are not compared, so check an index
// against the list it is used on.
std::vector<MetaTileVo> MetaTileDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<MetaTileVo>(worksheet, KeyColumn(), [](const auto& c, MetaTileVo& row) {
        row.id = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Income") {
                row.incomes = WholeList(cell.text);
            } else if (cell.column == "Cost") {
                row.costs = WholeList(cell.text);
            }
        });
    });
}

}  // namespace game
