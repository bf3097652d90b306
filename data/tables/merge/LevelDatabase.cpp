/*
 * Loads the per-level income and prices and computes what the next gold purchase of a doll costs.
 * The remote overload of GetGoldPrice only fetches the factor through GetPriceFactor; the other
 * overload does all the arithmetic, so a caller that already holds a factor can go there directly.
 */
#include "data/tables/merge/LevelDatabase.h"

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "data/tables/core/TableLimits.h"
#include "data/remote/RemoteConfigConst.h"
#include "data/remote/RemoteRead.h"
#include "data/remote/RemoteReal.h"
#include "data/tables/core/TableParser.h"

namespace game {

double LevelVo::GetPriceFactor(const IRemoteValues* remote) {
    return PriceFactorFor(ReadRemoteReal(RemoteValuesOrBuiltIn(remote), RemoteConfigConst::Key::ShopNextDollMultZ));
}

engine::LargeNumber LevelVo::GetGoldPrice(int step, double priceMultiplier, const IRemoteValues* remote) const {
    return GetGoldPrice(step, priceMultiplier, GetPriceFactor(remote));
}

engine::LargeNumber LevelVo::GetGoldPrice(int step, double priceMultiplier, double priceFactor) const {
    // A count of purchases beyond any a game reaches (a hand-made save) is
    // multiplied in by squaring, so that it neither loops for long nor
    // counts past the end of int.
    constexpr int kStepsOneByOne = 100'000;
    engine::LargeNumber price = startPrice;
    if (step < kStepsOneByOne) {
        // Step 0 already multiplies once: start price 100, factor 1.5 and step 2 give 100 * 1.5^3
        // = 337.5, which the rounding below turns into 338 when priceMultiplier is 1.
        for (int i = 0; i <= step; ++i) price *= priceFactor;
    } else {
        engine::LargeNumber factor(priceFactor);
        // Each set bit of step + 1 multiplies in the matching power: a count of 5 (binary 101)
        // would take factor^1 and factor^4. The sum is formed in 64 bits because the largest int
        // plus one does not fit in an int.
        for (std::int64_t left = static_cast<std::int64_t>(step) + 1; left > 0; left >>= 1) {
            if ((left & 1) != 0) price *= factor;
            factor *= factor;
        }
    }
    price *= priceMultiplier;
    if (price.Magnitude() == 0) {
        // Nearest whole number, halves to the even neighbour.
        const int saved = std::fegetround();
        // nearbyint follows the current rounding mode, so the mode is set for this call and then
        // put back for the surrounding code.
        std::fesetround(FE_TONEAREST);
        const double rounded = std::nearbyint(price.Coefficient());
        std::fesetround(saved);
        return engine::LargeNumber(rounded, 0);
    }
    return price;
}

const LevelVo* LevelDatabase::GetLevel(int level) const {
    for (const LevelVo& row : data) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

std::vector<LevelVo> LevelDatabase::Parse(const Worksheet& worksheet) {
    return ParseListTable<LevelVo>(worksheet, KeyColumn(), [](const auto& c, LevelVo& row) {
        // Levels are parsed from 1 up, the same numbering that GetLevel compares against.
        row.level = ReadKeyCell(
            c, [](std::string_view text) { return TableParser::ParseWholeIn(text, 1, table_limits::kMaxLevel); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Income") {
                row.income = TableParser::ExponentialParseToLargeAmount(cell.text);
            } else if (cell.column == "StartPrice") {
                row.startPrice = TableParser::ExponentialParseToLargeAmount(cell.text);
            } else if (cell.column == "CrystalPrice") {
                row.crystalPrice = TableParser::ParseWholeIn(cell.text, 0, table_limits::kMaxAmount);
            } else if (cell.column == "CrystalIncomeRange") {
                row.crystalIncomeRange = TableParser::ParseIntRangeIn(cell.text, 0, table_limits::kMaxAmount);
            }
        });
    });
}

}  // namespace game
