#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/remote/IRemoteValues.h"
#include "engine/bignum/LargeNumber.h"
#include "foundation/ranges/IntRange.h"

namespace game {

// What one doll level earns and costs; `level` is the level as the player
// sees it (the field's level + 1).
struct LevelVo {
    int level = 0;
    // Gold a doll of this level earns per second of idle income.
    engine::LargeNumber income;
    // The base gold price of the level in the doll shop.
    engine::LargeNumber startPrice;
    int crystalPrice = 0;
    IntRange crystalIncomeRange;

    // The doll-shop gold price after `step` earlier purchases: the start
    // price times the price factor step + 1 times (never for a negative
    // step), times priceMultiplier; below 1000 rounded to a whole number,
    // halves to even.
    // The factor is the remote one (GetPriceFactor).
    engine::LargeNumber GetGoldPrice(int step, double priceMultiplier, const IRemoteValues* remote) const;
    // The same with a given price factor.
    engine::LargeNumber GetGoldPrice(int step, double priceMultiplier, double priceFactor) const;
    int GetCrystalPrice() const { return crystalPrice; }

    // The factor each doll-shop purchase multiplies the next price by: the
    // remote "shop_next_doll_mult_z", or 1.5 when that is below 1. Without
    // remote values, the key's built-in default, 2.
    static double GetPriceFactor(const IRemoteValues* remote);
    // The factor for a remote value.
    static double PriceFactorFor(double remoteValue) { return remoteValue < 1.0 ? 1.5 : remoteValue; }
};

// The doll levels (worksheet "Levels", key "Level").
class LevelDatabase final : public AbstractDatabase<std::vector<LevelVo>> {
public:
    std::string AssociatedWorksheet() const override { return "Levels"; }
    std::string KeyColumn() const override { return "Level"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Level", "Income", "StartPrice", "CrystalPrice", "CrystalIncomeRange"};
    }

    // The first row of that level (counted from 1), or null.
    const LevelVo* GetLevel(int level) const;

protected:
    std::vector<LevelVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
