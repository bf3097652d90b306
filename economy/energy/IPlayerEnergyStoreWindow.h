#pragma once

#include "economy/energy/EnergySaveData.h"
#include "economy/energy/EnergyServiceSettings.h"
#include "engine/signal/Event.h"

namespace game {

// The energy store window's side of the energy file: it keeps its counters
// in the loaded record and asks for the file to be written when they change.
class IPlayerEnergyStoreWindow {
public:
    virtual ~IPlayerEnergyStoreWindow() = default;
    // Hands the store its part of the loaded record; the store writes into it.
    virtual void SetSaveData(energy::data::PlayerEnergyStore& saveData) = 0;
    // Sets the store up with the energy settings.
    virtual void Initialize(const EnergyServiceSettings& settings) = 0;
    // Raised when the store's counters changed.
    virtual engine::Event<>& OnDataChanged() = 0;
};

}  // namespace game
