#pragma once

#include "economy/goods/PermanentPack.h"

namespace game {

// The permanent pack that adds a percentage of extra levels whenever a god
// gains levels.
class GoldAlmanac final : public PermanentPack {
public:
    GoldAlmanac(float additionalCharacterLevelsPercents, std::int32_t receiveCrystalsAmount)
        : PermanentPack(receiveCrystalsAmount),
          AdditionalCharacterLevelsPercents(additionalCharacterLevelsPercents) {}

    EGoodName GoodName() const override { return EGoodName::GoldAlmanac; }
    EBoosterType BoosterType() const override { return EBoosterType::ADDITIONAL_CHARACTER_LEVELS_PERCENTS; }

    // "GoldAlmanacvalue: " and the percentage (invariant culture).
    std::string GetDescription(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "GoldAlmanac"; }

    const float AdditionalCharacterLevelsPercents;

protected:
    // The percentage itself.
    std::optional<float> BoosterValue(const GameResourceLinks&) const override {
        return AdditionalCharacterLevelsPercents;
    }
};

}  // namespace game
