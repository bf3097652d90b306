#pragma once

#include "data/remote/packs/Good.h"
#include "engine/bignum/LargeNumber.h"

#include <cstdint>
#include <optional>

namespace game {

// What the daily deals read of the rest of the game to draw and price a
// deal: the doll levels of the room, the energy store, the income, the
// doll shop's prices, the loot generator and the altar's goddess.
class IDailyDealsWorld {
public:
    virtual ~IDailyDealsWorld() = default;

    // The highest doll level the room on screen has opened, counted from 0.
    virtual int MaxUnitUnlockedLevel() const = 0;
    // The energy the energy store sells for crystals, and its price now.
    virtual std::int32_t EnergyStoreAmount() const = 0;
    virtual std::int32_t EnergyStoreCrystalPrice() const = 0;
    // The gold of the income over the seconds (at least 1 a second).
    virtual engine::LargeNumber IncomeOverTime(int seconds) const = 0;
    // The doll shop's first-step price of the doll of the level (from 0).
    virtual engine::LargeNumber UnitGoldPrice(int level) const = 0;
    // One loot item drawn as a good (rare or ordinary); none without loot.
    virtual std::optional<Good> DrawLoot(bool rare) = 0;
    // The altar's current goddess, counted from 0.
    virtual int CurrentGoddess() const = 0;
};

// What the daily deals ask of the tutorials: skill-point deals wait for the
// altar tutorial.
class IDealsTutorials {
public:
    virtual ~IDealsTutorials() = default;

    virtual bool IsAltarTutorialCompleted() const = 0;
};

// A deal's price as the purse charges it.
struct DealPrice {
    std::int32_t crystals = 0;
    engine::LargeNumber gold;
};

// Charging a price and granting a good, through the game's goods.
class IDealsPurse {
public:
    virtual ~IDealsPurse() = default;

    // Takes the price; false, taking nothing, when the player lacks it.
    virtual bool Charge(const DealPrice& price) = 0;
    // Gives a charged price back.
    virtual void Refund(const DealPrice& price) = 0;
    // True when the good can be granted now (a doll needs a place).
    virtual bool CanReceive(const Good& good) const = 0;
    // Grants the good; false when it gives nothing.
    virtual bool Receive(const Good& good) = 0;
    // The crystals held, for the analytics of a payment.
    virtual std::int32_t CrystalBalance() const = 0;
};

}  // namespace game
