/*
 * Loads the tap multipliers with two weights each and draws one row by weight. A draw that yields
 * no row falls back to the smallest multiplier, so the caller gets null only from an empty table.
 */
#include "data/tables/merge/IncomeMultiplierDatabase.h"

#include "data/tables/core/TableLimits.h"
#include "data/tables/core/TableParser.h"
#include "engine/log/Log.h"
#include "foundation/collections/ListExtensions.h"

namespace game {

const IncomeMultiplierVo* IncomeMultiplierDatabase::GetRandomItem(bool isBoosted, engine::IRandom& random) const {
    if (data.empty()) {
        engine::log::Error("[IncomeMultiplier][GetRandomItem] the table is empty");
        return nullptr;
    }
    // The draw runs over row indices rather than rows, so the result can be a pointer into data
    // instead of into a temporary list. That pointer holds only as long as the vector is left
    // unchanged.
    std::vector<std::size_t> indices(data.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    std::size_t picked = 0;
    const bool found = ListExtensions::TryWeightRandom(
        indices, [&](std::size_t i) { return isBoosted ? data[i].boostedChance : data[i].chance; }, picked, random);
    if (found) return &data[picked];
    engine::log::Warning("[IncomeMultiplier][GetRandomItem] WeightRandom error, return min item");
    // The strict comparison keeps the earliest row among equal multipliers; the weights play no
    // part here.
    const IncomeMultiplierVo* smallest = &data.front();
    for (const IncomeMultiplierVo& row : data) {
        if (row.multiplier < smallest->multiplier) smallest = &row;
    }
    return smallest;
}

std::vector<IncomeMultiplierVo> IncomeMultiplierDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<IncomeMultiplierVo>(worksheet, KeyColumn(), [](const auto& c, IncomeMultiplierVo& row) {
        row.multiplier =
            static_cast<float>(ReadKeyCell(c, [](std::string_view text) { return TableParser::ParseRealIn(text, 0.0, table_limits::kMaxFactor); }));
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Chance") {
                row.chance = static_cast<float>(TableParser::ParseRealIn(cell.text, 0.0, table_limits::kMaxFactor));
            } else if (cell.column == "BoostedChance") {
                row.boostedChance = static_cast<float>(TableParser::ParseRealIn(cell.text, 0.0, table_limits::kMaxFactor));
            }
        });
    });
}

}  // namespace game
