#pragma once

#include "economy/goods/IGameResource.h"
#include "engine/bignum/LargeNumber.h"

namespace game {

// An amount of gold, paid and granted through the wallet.
class GoldResource final : public IGameResource {
public:
    explicit GoldResource(engine::LargeNumber gold) : Gold(gold) {}

    bool Has(const GameResourceLinks& links) const override;
    // Adds the gold without a floating text.
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The gold in the natural-number form ("999", "1.5K").
    std::string GetDescription(const GameResourceLinks& links) const override;
    // The gold-by-time icon.
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "GoldResource"; }
    bool AddToPrice(GoodsPrice& price, const GameResourceLinks& links) const override;

    const engine::LargeNumber Gold;
};

}  // namespace game
