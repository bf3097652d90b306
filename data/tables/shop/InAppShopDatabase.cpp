/*
 * Reads the in-game shop's rows and hands them out grouped by type. Parse fills one InAppVo per
 * row, and the public getters in the header pass a fixed type to OfType, which filters the shared
 * row list.
 */
#include "data/tables/shop/InAppShopDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"

namespace game {

std::vector<InAppVo> InAppShopDatabase::OfType(ETypeInAppData type) const {
    // The matching rows are copied, so the caller may change or keep the result without touching
    // the table; no match gives an empty list.
    std::vector<InAppVo> rows;
    for (const InAppVo& row : data) {
        if (row.type == type) rows.push_back(row);
    }
    return rows;
}

std::vector<InAppVo> InAppShopDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<InAppVo>(worksheet, KeyColumn(), [](const auto& c, InAppVo& row) {
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            // Leaving here keeps the field's default, so a "--" in "Award" never reaches the
            // number parser, and a "--" in "Type" leaves the type at DailyDeals and the name
            // empty.
            if (TableParser::Trim(cell.text) == "--") return;
            if (cell.column == "Type") {
                row.name = cell.text;
                row.type = TableParser::RequireMemberExact<ETypeInAppData>(cell.text);
            } else if (cell.column == "PurchaseType") {
                row.purchaseType = cell.text;
            } else if (cell.column == "Price") {
                row.price = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            } else if (cell.column == "PriceType") {
                row.priceType = TableParser::RequireMemberExact<EResourceType>(cell.text);
            } else if (cell.column == "Award") {
                row.award = TableParser::ParseLargeAmount(cell.text);
            } else if (cell.column == "AwardType") {
                row.awardType = TableParser::RequireMemberExact<EResourceType>(cell.text);
            } else if (cell.column == "Params") {
                // Only two parameter names are used and others are ignored; LevelOfUnit{3}, for
                // example, sets levelOfUnit to 3. The lower bound there is 1, so a levelOfUnit of
                // 0 means the parameter was not given.
                for (const auto& [name, value] : TableParser::ParseParameters(cell.text)) {
                    if (name == "LevelOfUnit") {
                        row.levelOfUnit = TableParser::ParseWholeIn(value, 1, table_limits::kMaxLevel);
                    } else if (name == "ForPeriodOfTime") {
                        row.periodOfTime = static_cast<int>(TableParser::ParseLongWholeIn(value, 0, table_limits::kMaxSeconds));
                    }
                }
            }
        });
    });
}

}  // namespace game
