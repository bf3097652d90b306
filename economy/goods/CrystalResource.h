#pragma once

#include "economy/goods/IGameResource.h"

#include <cstdint>

namespace game {

// Crystals, paid and granted through the wallet.
class CrystalResource final : public IGameResource {
public:
    explicit CrystalResource(std::int32_t number) : Number(number) {}

    bool Has(const GameResourceLinks& links) const override;
    // Adds the crystals without a floating text.
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The number of crystals.
    std::string GetDescription(const GameResourceLinks& links) const override;
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "CrystalResource"; }
    bool AddToPrice(GoodsPrice& price, const GameResourceLinks& links) const override;

    const std::int32_t Number;
};

}  // namespace game
