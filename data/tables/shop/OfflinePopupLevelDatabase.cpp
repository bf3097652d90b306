/*
 * Reads the stages of the offline-income roulette, each with its wheel segments, spin price and
 * advertisement flag. Parse takes the level from the key cell and passes the "Content" cell to
 * ParseContent, which builds the segment list. Rows stay in sheet order, which IsLastLevel relies
 * on: it treats the last row as the final stage, whatever its number.
 */
#include "data/tables/shop/OfflinePopupLevelDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

namespace {
// Splits twice, first on '/' and then on '-': "2-5/3-1" gives a segment with multiplier 2 and
// chance 5, then one with multiplier 3 and chance 1. As '-' separates the two numbers, neither can
// carry a minus sign.
std::vector<SpinnerItemData> ParseContent(std::string_view text) {
    std::vector<SpinnerItemData> segments;
    for (const std::string& segment : TableParser::ParsePlainList(text, '/')) {
        const auto parts = TableParser::ParsePlainList(segment, '-');
        if (parts.size() < 2) {
            throw CellFormatError("the roulette segment \"" + segment + "\" is not multiplier-chance");
        }
        SpinnerItemData item;
        // The text puts the multiplier first while SpinnerItemData declares chance first, so the
        // fields are set by name rather than by position.
        item.multiplier = static_cast<float>(TableParser::ParseRealIn(parts[0], 0.0, table_limits::kMaxFactor));
        item.chance = static_cast<float>(TableParser::ParseRealIn(parts[1], 0.0, table_limits::kMaxFactor));
        segments.push_back(item);
    }
    return segments;
}
}  // namespace

const OfflinePopupLevelVo* OfflinePopupLevelDatabase::GetLevel(int level) const {
    for (const OfflinePopupLevelVo& row : data) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

std::vector<OfflinePopupLevelVo> OfflinePopupLevelDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<OfflinePopupLevelVo>(worksheet, KeyColumn(), [](const auto& c, OfflinePopupLevelVo& row) {
        row.level = ReadKeyCell(
            c, [](std::string_view text) { return TableParser::ParseWholeIn(text, 0, table_limits::kMaxLevel); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Content") {
                row.spinnerContent = ParseContent(cell.text);
            } else if (cell.column == "CrystalPrice") {
                row.crystalPrice = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            } else if (cell.column == "CanWatchAd") {
                row.canWatchAd = TableParser::ParseFlag(cell.text);
            }
        });
    });
}

}  // namespace game
