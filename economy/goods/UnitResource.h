#pragma once

#include "economy/goods/IGameResource.h"

namespace game {

// A doll of a level (counted from 1, as the player sees it) in the room on
// screen: granted into a free cell, or in upgrade mode over the room's
// lowest doll when the room is full; paid by taking one such doll away.
class UnitResource final : public IGameResource {
public:
    UnitResource(int level, bool isUnitUpgradeMode) : Level(level), IsUnitUpgradeMode(isUnitUpgradeMode) {}

    // True when an open doll of the level stands in the room on screen.
    bool Has(const GameResourceLinks& links) const override;
    // Places an open doll of the level; a doll that finds no place is
    // reported with a warning.
    void Receive(const GameResourceLinks& links) const override;
    // True when Receive would place the doll: a free cell, or in upgrade
    // mode a doll below the level to replace.
    bool CanReceive(const GameResourceLinks& links) const override;
    // Takes away the room's first doll of the level, whatever its state;
    // false (logged) when the room has none.
    bool Spend(const GameResourceLinks& links) const override;
    // The level.
    std::string GetDescription(const GameResourceLinks& links) const override;
    // The doll's picture, "Doll-{0:00}" with the level.
    engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const override;
    std::string_view Name() const override { return "UnitResource"; }
    bool AddToPrice(GoodsPrice& price, const GameResourceLinks& links) const override;

    const int Level;
    const bool IsUnitUpgradeMode;
};

}  // namespace game
