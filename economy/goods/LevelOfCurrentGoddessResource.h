#pragma once

#include "economy/goods/IGameResource.h"

namespace game {

// God levels for the ritual altar's current goddess. A reward only: Has and
// Spend are not supported.
class LevelOfCurrentGoddessResource final : public IGameResource {
public:
    explicit LevelOfCurrentGoddessResource(int number) : Number(number) {}

    bool Has(const GameResourceLinks& links) const override;
    // Raises the altar's current goddess by the levels (and the gods' bonus).
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The levels the goddess will really gain: ceil(Number + Number x p / 100)
    // with p the gods' percentage of additional levels.
    std::string GetDescription(const GameResourceLinks& links) const override;
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "LevelOfCurrentGoddessResource"; }

    const int Number;
};

}  // namespace game
