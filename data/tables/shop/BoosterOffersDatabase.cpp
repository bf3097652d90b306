/*
 * Turns a worksheet of booster offers into rows and looks a row up by its id. Parse handles one
 * row at a time: the key cell becomes the id, then each remaining cell is matched by column name
 * and stored in its field. GetBoosterOffer scans the parsed rows in order and hands out a pointer
 * into them, so that pointer must not be kept once the rows are replaced.
 */
#include "data/tables/shop/BoosterOffersDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

const BoosterOfferVo* BoosterOffersDatabase::GetBoosterOffer(int id) const {
    for (const BoosterOfferVo& row : data) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

std::vector<BoosterOfferVo> BoosterOffersDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<BoosterOfferVo>(worksheet, KeyColumn(), [](const auto& c, BoosterOfferVo& row) {
        row.id = ReadKeyCell(
            c, [](std::string_view text) { return TableParser::ParseWholeIn(text, 0, table_limits::kMaxAmount); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            // Cells are matched by column name, so the order of columns in the sheet does not
            // matter, and a field whose column is not matched keeps its default from
            // BoosterOfferVo.
            if (cell.column == "Type") {
                const auto type = TableParser::ParseMemberAnyCase<EBoosterType>(cell.text);
                if (!type) throw CellFormatError("\"" + cell.text + "\" is not a member of EBoosterType");
                row.type = *type;
            } else if (cell.column == "Value") {
                row.value = static_cast<float>(TableParser::ParseRealIn(cell.text, 0.0, table_limits::kMaxFactor));
            } else if (cell.column == "Time") {
                row.time = static_cast<float>(
                    TableParser::ParseRealIn(cell.text, 0.0, static_cast<double>(table_limits::kMaxSeconds)));
            } else if (cell.column == "SpriteName") {
                row.spriteName = cell.text;
            } else if (cell.column == "CrystalPrice") {
                row.crystalPrice = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            }
        });
    });
}

}  // namespace game
