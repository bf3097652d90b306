#include "data/tables/merge/LevelDatabase.h"

#include <cfenv>
#include <cmath>

#include "data/tables/core/TableParser.h"

namespace game {

namespace {
IRemoteRealValues*& RemoteValues() {
    static IRemoteRealValues* values = nullptr;
    return values;
}
constexpr double kDefaultPriceFactor = 2.0;
}  // namespace

void LevelVo::SetRemoteValues(IRemoteRealValues* values) { RemoteValues() = values; }

double LevelVo::GetPriceFactor() {
    const double remote =
        RemoteValues() != nullptr ? RemoteValues()->GetDoubleValue("shop_next_doll_mult_z") : kDefaultPriceFactor;
    return PriceFactorFor(remote);
}

engine::LargeNumber LevelVo::GetGoldPrice(int step, double priceMultiplier) const {
    return GetGoldPrice(step, priceMultiplier, GetPriceFactor());
}

engine::LargeNumber LevelVo::GetGoldPrice(int step, double priceMultiplier, double priceFactor) const {
    engine::LargeNumber price = startPrice;
    for (int i = 0; i <= step; ++i) price *= priceFactor;
    price *= priceMultiplier;
    if (price.Magnitude() == 0) {
        // Nearest whole number, halves to the even neighbour.
        const int saved = std::fegetround();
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
        row.level = ReadKeyCell(c, [](std::string_view text) { return TableParser::ParseWhole(text); });
        ReadRowCells(c, [&row](const WorksheetCell& cell) {
            if (cell.column == "Income") {
                row.income = TableParser::ExponentialParseToLargeNumber(cell.text);
            } else if (cell.column == "StartPrice") {
                row.startPrice = TableParser::ExponentialParseToLargeNumber(cell.text);
            } else if (cell.column == "CrystalPrice") {
                row.crystalPrice = TableParser::ParseWhole(cell.text);
            } else if (cell.column == "CrystalIncomeRange") {
                row.crystalIncomeRange = TableParser::ParseIntRange(cell.text);
            }
        });
    });
}

}  // namespace game
