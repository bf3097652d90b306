#pragma once

#include "economy/energy/EnergySaveData.h"
#include "economy/energy/EnergyServiceSettings.h"
#include "data/remote/IRemoteValues.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"

#include <cstdint>

namespace game {

class BoosterService;

// The player's energy: a whole number up to a maximum, which the
// ADDITIONAL_MAX_PLAYER_ENERGY boosters raise above the remote base. Every
// change is written into the loaded energy record at once, then
// OnEnergyValueChanged and OnDataChanged are raised. Amounts below zero and
// grants the count cannot hold are refused with a logged error; a spend
// never leaves the energy below zero.
class PlayerEnergy : public engine::Object {
public:
    PlayerEnergy();

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the signal bus (booster changes are heard, "Energy_Is_Over" is
    // told), the boosters and the remote tunables (none: the game's remote
    // configuration).
    void Construct(engine::SignalBus& signalBus, BoosterService& boosterService, const IRemoteValues* remoteValues);

    // Points the energy at its part of the loaded record.
    void SetSaveData(energy::data::PlayerEnergy* saveData) { saveData_ = saveData; }
    // Sets the maximum to the remote base and the energy to the saved one,
    // or, on the first launch, to a full base maximum.
    void Initialize(const EnergyServiceSettings& settings, bool isFirstLaunch);

    // Adds energy up to the maximum; energy already at or above it stays.
    void AddEnergy(std::int32_t value);
    // Adds energy with no cap.
    void AddEnergyNoRestrictions(std::int32_t value);
    // Whether AddEnergyNoRestrictions would take that much: not negative and
    // within the most energy the count holds.
    bool CanHoldMore(std::int32_t value) const;
    // Takes energy; when there is not enough the energy drops to 0, and
    // "Energy_Is_Over" is told unless it was 0 already.
    void SpendEnergy(std::int32_t value);
    // The remote base maximum, "max_energy_value".
    std::int32_t GetMaxEnergyBaseValue() const;
    // Sets the maximum to the base plus `additional`.
    void UpdateMaxPlayerEnergy(std::int32_t additional);

    // The current energy.
    std::int32_t Energy() const { return energy_; }
    // The maximum with the boosters.
    std::int32_t MaxEnergyValue() const { return maxEnergyValue_; }
    // The maximum without the boosters.
    std::int32_t MaxEnergyBaseValue() const { return maxEnergyBaseValue_; }
    // Whether the energy is at or above the maximum.
    bool IsMax() const { return energy_ >= maxEnergyValue_; }

    // The energy record must be written.
    engine::Event<> OnDataChanged;
    // The energy changed; carries the new energy.
    engine::Event<PlayerEnergy&, std::int32_t> OnEnergyValueChanged;
    // The maximum changed; carries the new maximum.
    engine::Event<PlayerEnergy&, std::int32_t> OnMaxEnergyValueChanged;

private:
    void Store();
    void OnBoostChanged(bool isMaxEnergyBooster);

    std::int32_t energy_ = 0;
    std::int32_t maxEnergyValue_ = 0;
    std::int32_t maxEnergyBaseValue_ = 0;
    energy::data::PlayerEnergy* saveData_ = nullptr;
    engine::SignalBus* bus_ = nullptr;
    BoosterService* boosters_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    engine::Connection boostChanged_;
};

}  // namespace game
