#pragma once

#include "economy/goods/PermanentPack.h"

namespace game {

// The permanent pack that raises the damage of a tap on an evil spirit by a
// percentage of its base.
class MagicSword final : public PermanentPack {
public:
    MagicSword(float additionalDamageToSpiritPercent, std::int32_t receiveCrystalsAmount)
        : PermanentPack(receiveCrystalsAmount), AdditionalDamageToSpiritPercent(additionalDamageToSpiritPercent) {}

    EGoodName GoodName() const override { return EGoodName::MagicSword; }
    EBoosterType BoosterType() const override { return EBoosterType::EvilSpiritDamage; }

    // "MagicSword", a line feed, then "value: {0}" with the percentage (current culture).
    std::string GetDescription(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "MagicSword"; }

    const float AdditionalDamageToSpiritPercent;

protected:
    // The percentage of the spirits' base damage.
    std::optional<float> BoosterValue(const GameResourceLinks& links) const override;
};

}  // namespace game
