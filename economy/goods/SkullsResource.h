#pragma once

#include "economy/goods/IGameResource.h"

#include <cstdint>

namespace game {

// Skulls, paid and granted through the skulls service; a grant fills up to
// the cap unless it is marked as going over it.
class SkullsResource final : public IGameResource {
public:
    SkullsResource(std::int32_t number, bool isOverLimit) : Number(number), IsOverLimit(isOverLimit) {}

    bool Has(const GameResourceLinks& links) const override;
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The number of skulls.
    std::string GetDescription(const GameResourceLinks& links) const override;
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "SkullsResource"; }
    bool AddToPrice(GoodsPrice& price, const GameResourceLinks& links) const override;

    const std::int32_t Number;
    const bool IsOverLimit;
};

}  // namespace game
