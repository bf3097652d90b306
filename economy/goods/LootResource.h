#pragma once

#include "economy/goods/IGameResource.h"

#include <string>

namespace game {

// A number of one loot item, granted into the loot inventory. It is a
// reward only: Has and Spend are not supported.
class LootResource final : public IGameResource {
public:
    LootResource(std::string id, int number) : Id(std::move(id)), Number(number) {}

    bool Has(const GameResourceLinks& links) const override;
    // Adds the loot; a negative number adds nothing (logged).
    void Receive(const GameResourceLinks& links) const override;
    bool Spend(const GameResourceLinks& links) const override;
    // The number of items.
    std::string GetDescription(const GameResourceLinks& links) const override;
    // The item's own icon from the loot catalogue.
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "LootResource"; }

    const std::string Id;
    const int Number;
};

}  // namespace game
