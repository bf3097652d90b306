#pragma once

#include "economy/goods/IGameResource.h"

namespace game {

// Skill points of one god (counted from 0), paid and granted through the gods.
class SkillPointResource final : public IGameResource {
public:
    SkillPointResource(int number, int characterIndex) : Number(number), CharacterIndex(characterIndex) {}

    bool Has(const GameResourceLinks& links) const override;
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The number of points.
    std::string GetDescription(const GameResourceLinks& links) const override;
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "SkillPointResource"; }
    bool AddToPrice(GoodsPrice& price, const GameResourceLinks& links) const override;

    const int Number;
    const int CharacterIndex;
};

}  // namespace game
