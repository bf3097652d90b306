#pragma once

#include "economy/goods/GameResourceLinks.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct GoodsPrice;

// A good: anything the game grants, charges, tests for, describes or
// pictures as a reward or a price. Goods are small fixed objects, built when
// a reward, price or offer needs them and never saved. Every operation gets
// the links to the services it may use.
class IGameResource {
public:
    virtual ~IGameResource() = default;

    // True when the player holds enough of this good to pay it.
    virtual bool Has(const GameResourceLinks& links) const = 0;
    // Grants the good.
    virtual void Receive(const GameResourceLinks& links) const = 0;
    // True when granting the good now would take effect (a doll needs a
    // place); a purchase asks it before charging. Most goods always can.
    virtual bool CanReceive(const GameResourceLinks&) const { return true; }
    // Takes the good from the player; false, changing nothing, when it cannot be paid.
    virtual bool Spend(const GameResourceLinks& links) const = 0;
    // The amount as a card, an offer or a reward line shows it.
    virtual std::string GetDescription(const GameResourceLinks& links) const = 0;
    // The icon shown beside the amount.
    virtual engine::render::SpriteRef GetSprite(const GameResourceLinks& links) const = 0;

    // The class name, for the log.
    virtual std::string_view Name() const = 0;
    // Adds what paying this good takes to a price, so that a list of goods is
    // tested as a whole (goods of one kind add up). False for a good that is
    // not paid as an amount: it cannot be part of a price.
    virtual bool AddToPrice(GoodsPrice& price, const GameResourceLinks& links) const;
};

// A good as lists and offers hold it; null stands for none.
using GameResource = std::shared_ptr<const IGameResource>;
using GameResources = std::vector<GameResource>;

}  // namespace game
