#pragma once

#include "economy/goods/PermanentPack.h"

namespace game {

// The permanent pack that raises the energy maximum by a percentage of its
// base and fills the energy bar.
class ChargingStation final : public PermanentPack {
public:
    ChargingStation(float additionalMaxPlayerEnergyPercents, std::int32_t receiveCrystalsAmount)
        : PermanentPack(receiveCrystalsAmount), AdditionalMaxPlayerEnergyPercents(additionalMaxPlayerEnergyPercents) {}

    EGoodName GoodName() const override { return EGoodName::ChargingStation; }
    EBoosterType BoosterType() const override { return EBoosterType::ADDITIONAL_MAX_PLAYER_ENERGY; }

    // "ChargingStationvalue: " and the percentage (invariant culture).
    std::string GetDescription(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "ChargingStation"; }

    const float AdditionalMaxPlayerEnergyPercents;

protected:
    // The percentage of the energy's base maximum.
    std::optional<float> BoosterValue(const GameResourceLinks& links) const override;
    // Tops the energy up to the new maximum.
    void GrantExtra(const GameResourceLinks& links) const override;
};

}  // namespace game
