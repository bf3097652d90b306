#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "engine/random/Random.h"

namespace game {

// A multiplier that a tap on a doll can roll, with its weights.
struct IncomeMultiplierVo {
    float multiplier = 0.0f;
    // Weight in a normal roll.
    float chance = 0.0f;
    // Weight while the roll is boosted.
    float boostedChance = 0.0f;
};

// The tap multipliers (worksheet "IncomeMultipliers", key "Multiplier").
class IncomeMultiplierDatabase final : public AbstractDatabase<std::vector<IncomeMultiplierVo>> {
public:
    std::string AssociatedWorksheet() const override { return "IncomeMultipliers"; }
    std::string KeyColumn() const override { return "Multiplier"; }
    std::vector<std::string> KnownColumns() const override { return {"Multiplier", "Chance", "BoostedChance"}; }

    // A row picked at random by weight (the boosted weights when isBoosted).
    // When the pick fails, the warning "[IncomeMultiplier][GetRandomItem]
    // WeightRandom error, return min item" and the row with the smallest
    // multiplier. An empty table logs an error and gives null.
    const IncomeMultiplierVo* GetRandomItem(bool isBoosted, engine::IRandom& random) const;

protected:
    std::vector<IncomeMultiplierVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
