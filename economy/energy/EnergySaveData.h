#pragma once

#include "engine/json/Record.h"

#include <cstdint>

// The saved records of the energy mechanic, the content of the file "Energy
// saved data". The energy model, its regenerator and the energy store write
// straight into the one loaded record.
namespace game::energy::data {

// The energy state.
struct PlayerEnergy {
    std::int32_t Energy = 0;
    // UTC ticks at which the next regeneration is due.
    std::int64_t RegenerationMoment = 0;
};

POPPET_RECORD(PlayerEnergy, Energy, RegenerationMoment)

// The energy store's counters.
struct PlayerEnergyStore {
    // Crystal purchases of energy since the count was last reset.
    std::int32_t PurchasesEnergyQuantity = 0;
    // Local-time ticks of the last crystal purchase.
    std::int64_t LastPurchasesEnergyTimeMoment = 0;
    // Energy ads watched in the current ad window.
    std::int32_t AdDisplaysQuantity = 0;
    // UTC ticks of the last energy ad reward.
    std::int64_t LastShowAdTimeMoment = 0;
};

POPPET_RECORD(PlayerEnergyStore, PurchasesEnergyQuantity, LastPurchasesEnergyTimeMoment, AdDisplaysQuantity,
              LastShowAdTimeMoment)

// The whole file.
struct SaveData {
    // The mechanic has not yet been initialised with this record.
    bool IsFirstLaunch = true;
    ::game::energy::data::PlayerEnergy PlayerEnergy;
    ::game::energy::data::PlayerEnergyStore PlayerEnergyStore;
};

POPPET_RECORD(SaveData, IsFirstLaunch, PlayerEnergy, PlayerEnergyStore)

}  // namespace game::energy::data
