#include "data/tables/shop/BoosterOffersDatabase.h"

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
        row.id = ReadKeyCell(c, [](std::string_view text) { return TableParser::ParseWhole(text); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Type") {
                const auto type = TableParser::ParseMemberAnyCase<EBoosterType>(cell.text);
                if (!type) throw CellFormatError("\"" + cell.text + "\" is not a member of EBoosterType");
                row.type = *type;
            } else if (cell.column == "Value") {
                row.value = static_cast<float>(TableParser::ParseReal(cell.text));
            } else if (cell.column == "Time") {
                row.time = static_cast<float>(TableParser::ParseReal(cell.text));
            } else if (cell.column == "SpriteName") {
                row.spriteName = cell.text;
            } else if (cell.column == "CrystalPrice") {
                row.crystalPrice = TableParser::ParseWhole(cell.text);
            }
        });
    });
}

}  // namespace game
