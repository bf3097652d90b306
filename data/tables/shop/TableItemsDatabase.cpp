/*
 * Reads the artifact table and answers questions about booster values and upgrade prices per
 * level. Parse builds one TableItemsVo per recognised artifact kind, using ParseBoosters and
 * ParsePrices for the two list cells, and GetByType finds a row afterwards. The two lists are
 * indexed differently: booster values start at level 0, while prices start at level 1. Each has a
 * strict Try lookup that reports failure and a lenient one that falls back to a default or the
 * last entry.
 */
#include "data/tables/shop/TableItemsDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/text/NumberParse.h"

namespace game {

bool BoosterLevels::TryGetBoosterValue(int level, float& value) const {
    // With no values MaxLevel is -1, so every level is refused here before the list is indexed.
    if (level < 0 || level > MaxLevel()) {
        value = 0.0f;
        return false;
    }
    value = levelValues[static_cast<std::size_t>(level)];
    return true;
}

float BoosterLevels::GetBoosterValue(int level, float minDefault, std::optional<float> maxDefault) const {
    // The empty check must come first, because the next line may call back(), which is undefined
    // on an empty vector. With values 1, 1.5 and 2, level 5 gives maxDefault if there is one, else
    // 2.
    if (level < 0 || levelValues.empty()) return minDefault;
    if (level > MaxLevel()) return maxDefault ? *maxDefault : levelValues.back();
    return levelValues[static_cast<std::size_t>(level)];
}

bool TableItemsVo::TryGetLevelPrice(int level, int& price) const {
    if (level < 1 || level > static_cast<int>(priceLevels.size())) {
        price = 0;
        return false;
    }
    price = priceLevels[static_cast<std::size_t>(level - 1)];
    return true;
}

int TableItemsVo::GetLevelPrice(int level, std::optional<int> defaultPrice) const {
    // MaxPriceLevel() + 1 equals the number of prices, which is also the highest level that has
    // one. With prices 10, 20, 30, level 5 is lowered to 3 and reads entry 2, giving 30. With no
    // prices it is lowered to 0, and TryGetLevelPrice then sets the price to 0.
    if (level > MaxPriceLevel() + 1) {
        if (defaultPrice) return *defaultPrice;
        level = MaxPriceLevel() + 1;
    }
    int price = 0;
    TryGetLevelPrice(level, price);
    return price;
}

const TableItemsVo* TableItemsDatabase::GetByType(ETableItemType itemType) const {
    for (const TableItemsVo& row : data) {
        if (row.itemType == itemType) return &row;
    }
    return nullptr;
}

HashMap<EBoosterType, BoosterLevels> TableItemsDatabase::ParseBoosters(std::string_view text) {
    std::string joined;
    joined.reserve(text.size());
    // Line breaks inside the cell are removed first, so an entry may be wrapped over several
    // lines; a '\r' without a following '\n' is kept.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') continue;
        joined.push_back(text[i]);
    }
    HashMap<EBoosterType, BoosterLevels> boosters;
    for (const std::string& entry : TableParser::ParsePlainList(joined, ';')) {
        if (entry.empty() || entry.find('{') == std::string::npos || entry.find('}') == std::string::npos) continue;
        const auto parameters = TableParser::ParseParameters(entry);
        if (parameters.empty()) continue;
        // Only the first parameter of each ';' entry counts. Its name selects the booster and its
        // value is the '/' list, so Name{1/1.5/2} gives 1 at level 0, 1.5 at level 1 and 2 at
        // level 2.
        const auto& [name, values] = parameters.front();
        const auto type = TableParser::ParseMemberExact<EBoosterType>(name, true);
        if (!type) continue;
        BoosterLevels levels;
        levels.type = *type;
        for (const std::string& part : TableParser::ParsePlainList(values, '/')) {
            if (part.empty()) continue;
            // This first read only decides whether the text is a number at all; ParseRealIn then
            // applies the allowed range. A dropped part takes up no level, so the values after it
            // move down by one.
            const auto value = engine::text::ParseDouble(part, TableParser::Culture());
            if (!value) continue;
            levels.levelValues.push_back(static_cast<float>(TableParser::ParseRealIn(part, 0.0, table_limits::kMaxFactor)));
        }
        boosters.Add(*type, std::move(levels));
    }
    return boosters;
}

std::vector<int> TableItemsDatabase::ParsePrices(std::string_view text) {
    std::vector<int> prices;
    for (const std::string& part : TableParser::ParseStringList(text, '/')) {
        const auto price = engine::text::ParseInt32(part, TableParser::Culture(), engine::text::NumberStyles::Integer);
        if (price) prices.push_back(TableParser::ParseWholeIn(part, 0, table_limits::kMaxAmount));
    }
    return prices;
}

std::vector<TableItemsVo> TableItemsDatabase::Parse(const Worksheet& worksheet) {
    // The context is filled by hand here because a row is appended only once its key is
    // recognised, so a skipped row leaves no default entry in the list.
    TableParseContext<std::vector<TableItemsVo>> context;
    context.ss = &worksheet;
    context.init = [](auto& c) { c.value.clear(); };
    context.parseRow = [](auto& c) {
        const auto itemType = TableParser::ParseMemberExact<ETableItemType>(c.cell->text, true);
        // Returning before ReadRowCells means the other cells of an unrecognised row are not
        // parsed and cannot fail the import.
        if (!itemType) return;
        TableItemsVo row;
        row.itemType = *itemType;
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Boosters") {
                row.boosters = ParseBoosters(cell.text);
            } else if (cell.column == "UpgradePrice") {
                row.priceLevels = ParsePrices(cell.text);
            } else if (cell.column == "MaxLevel") {
                row.maxLevel = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxLevel);
            } else if (cell.column == "Is open from start") {
                row.isOpenedFromStart = TableParser::ParseFlag(cell.text);
            }
        });
        c.value.push_back(std::move(row));
    };
    return TableParser::ParseTable(context, KeyColumn());
}

}  // namespace game
