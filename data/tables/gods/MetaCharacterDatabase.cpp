/*
 * Reads the gods into a list that keeps the worksheet's row order and finds them by id. Most cells
 * hold lists parted by '/', and a level step is split once more by '-'. The row's position serves
 * as the god number, so reordering rows changes which god a number means.
 */
#include "data/tables/gods/MetaCharacterDatabase.h"

#include "data/tables/core/HtmlColor.h"
#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

// Scans from the first row and compares ids exactly, so with duplicate ids the earlier row wins.
// The pointer leads into data and must not be kept across a new import.
const MetaCharacterVo* MetaCharacterDatabase::GetById(std::string_view id) const {
    for (const MetaCharacterVo& row : data) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

std::vector<MetaCharacterVo> MetaCharacterDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<MetaCharacterVo>(worksheet, KeyColumn(), [](const auto& c, MetaCharacterVo& row) {
        row.id = c.cell->text;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Levels") {
                row.levels.clear();
                row.prayPrices.clear();
                row.skillPoints.clear();
                // The text "1-100-2/5-300-3" gives levels {1, 5}, prayPrices {100, 300} and
                // skillPoints {2, 3}. Entry i of all three lists belongs to the same step.
                for (const std::string& step : TableParser::ParseStringList(cell.text, '/')) {
                    const auto pieces = TableParser::ParseStringList(step, '-');
                    // A step with fewer than three pieces is skipped before anything is pushed,
                    // which keeps the three lists equally long. Pieces after the third are
                    // ignored.
                    if (pieces.size() < 3) continue;
                    row.levels.push_back(TableParser::ParseWholeIn(pieces[0], 1, table_limits::kMaxLevel));
                    row.prayPrices.push_back(TableParser::ParseWholeIn(pieces[1], 0, table_limits::kMaxAmount));
                    row.skillPoints.push_back(TableParser::ParseWholeIn(pieces[2], 0, table_limits::kMaxAmount));
                }
            } else if (cell.column == "Skills") {
                row.skills = TableParser::ParseStringList(cell.text, '/');
            } else if (cell.column == "Tiles") {
                row.tiles = TableParser::ParseStringList(cell.text, '/');
            } else if (cell.column == "Price") {
                row.price = TableParser::ExponentialParseToLargeAmount(cell.text);
            } else if (cell.column == "Show") {
                row.show = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            } else if (cell.column == "PerfectionColors") {
                row.perfectionColors.clear();
                for (const std::string& part : TableParser::ParseStringList(cell.text, '/')) {
                    const auto color = ParseHtmlColor(part);
                    // One unreadable colour rejects the cell instead of being dropped, since
                    // dropping it would shift the colours after it.
                    if (!color) throw CellFormatError("\"" + part + "\" is not an HTML colour");
                    row.perfectionColors.push_back(*color);
                }
            }
        });
    });
}

}  // namespace game
