#pragma once

#include "engine/signal/Connection.h"

#include <functional>

namespace game {

// The gods' skill that scales the doll shop's gold prices.
class IUnitSaleSkill {
public:
    virtual ~IUnitSaleSkill() = default;
    // The product of every god's doll-sale bonus at its level; 1 when none.
    virtual double UnitPriceMultiplier() const = 0;
    // Calls the listener whenever a god's skill level changes (the price may
    // have changed with it); the connection ends it.
    virtual engine::Connection SubscribeSkillLevelChanged(std::function<void()> listener) = 0;
};

// No gods yet: prices are not scaled.
class NoUnitSale final : public IUnitSaleSkill {
public:
    double UnitPriceMultiplier() const override { return 1.0; }
    engine::Connection SubscribeSkillLevelChanged(std::function<void()>) override { return {}; }
};

}  // namespace game
