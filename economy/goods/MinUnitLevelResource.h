#pragma once

#include "economy/goods/IGameResource.h"

namespace game {

// A permanent Box booster of value 1: spawned dolls come one level higher.
// A reward only: Has and Spend are not supported.
class MinUnitLevelResource final : public IGameResource {
public:
    MinUnitLevelResource() = default;

    bool Has(const GameResourceLinks& links) const override;
    // Adds the permanent booster.
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // "+1".
    std::string GetDescription(const GameResourceLinks& links) const override;
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "MinUnitLevelResource"; }
};

}  // namespace game
