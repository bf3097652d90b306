#pragma once

#include "activities/dailydeals/IDailyDealsWorld.h"
#include "engine/core/Handle.h"

namespace engine::di {
class Container;
}

namespace game {

class GameResourceService;
class IncomeController;
class IRemoteValues;
class IRitualAltarService;
class LevelDatabase;
class LootService;
class PlayerEnergyStore;
class RootController;
class WalletService;

// The daily deals' view of the game: the room's doll levels through the
// root, the energy store, the income, the doll shop's level rows, the loot
// generator and the altar. The tables, the loot and the altar are found in
// the scene's container at each use (they are bound after the wiring); a
// service that is gone answers 0 or nothing.
class DailyDealsWorldLink final : public IDailyDealsWorld {
public:
    DailyDealsWorldLink(RootController& root, PlayerEnergyStore* energyStore, IncomeController* income,
                        engine::di::Container& container);

    int MaxUnitUnlockedLevel() const override;
    std::int32_t EnergyStoreAmount() const override;
    std::int32_t EnergyStoreCrystalPrice() const override;
    engine::LargeNumber IncomeOverTime(int seconds) const override;
    engine::LargeNumber UnitGoldPrice(int level) const override;
    std::optional<Good> DrawLoot(bool rare) override;
    int CurrentGoddess() const override;

private:
    engine::Handle<RootController> root_;
    engine::Handle<PlayerEnergyStore> energyStore_;
    engine::Handle<IncomeController> income_;
    engine::di::Container& container_;
};

// Prices charged and goods granted through the goods service: crystals and
// gold are spent and given back as goods, a deal's good is built from its
// record and received; a doll needs a free cell, or in upgrade mode a lower
// doll to replace.
class DailyDealsGoodsPurse final : public IDealsPurse {
public:
    DailyDealsGoodsPurse(GameResourceService& goods, engine::di::Container& container);

    bool Charge(const DealPrice& price) override;
    void Refund(const DealPrice& price) override;
    bool CanReceive(const Good& good) const override;
    bool Receive(const Good& good) override;
    std::int32_t CrystalBalance() const override;

private:
    engine::Handle<GameResourceService> goods_;
    engine::di::Container& container_;
};


}  // namespace game
