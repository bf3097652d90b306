#pragma once

#include "data/tables/enums/EGoodName.h"
#include "economy/goods/IGameResource.h"

#include <cstdint>

namespace game {

// Energy granted even beyond the maximum. A reward only: Has and Spend are
// not supported.
class ReceiveEnergyAmount final : public IGameResource {
public:
    explicit ReceiveEnergyAmount(std::int32_t amount) : Amount(amount) {}

    EGoodName GoodName() const { return EGoodName::ReceiveEnergyAmount; }

    bool Has(const GameResourceLinks& links) const override;
    // Adds the energy with no cap.
    void Receive(const GameResourceLinks& links) const override;
    // False when the energy cannot hold the amount.
    bool CanReceive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The amount of energy.
    std::string GetDescription(const GameResourceLinks& links) const override;
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "ReceiveEnergyAmount"; }

    const std::int32_t Amount;
};

}  // namespace game
