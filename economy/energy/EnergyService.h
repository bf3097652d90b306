#pragma once

#include "economy/energy/EnergySaveData.h"
#include "economy/energy/EnergyServiceSettings.h"
#include "economy/energy/IEnergyStatusDisplay.h"
#include "economy/energy/IPlayerEnergyStoreWindow.h"
#include "data/remote/IRemoteValues.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <string>

namespace game {

class PlayerEnergy;
class PlayerEnergyMechanicSwitcher;
class PlayerEnergyRegenerator;
class SaveDataService;

// Loads, initialises and saves the energy mechanic: the energy, its
// regeneration and the energy store's counters share the one record of the
// file "Energy saved data", which is rewritten whole whenever any of them
// changes. With the remote "player_energy_is_enabled" not exactly "true" the
// mechanic is switched off and nothing is initialised or written.
class EnergyService : public engine::Object, public ISavedData<energy::data::SaveData>, public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Energy saved data";

    EnergyService();
    ~EnergyService() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the energy, the two HUD widgets and the store window (each may
    // be none), the regenerator, the mechanic switch, the save service that
    // loads the energy and writes its file (none: the owner calls Load), the
    // remote tunables (none: the game's remote configuration) and the energy
    // settings (none: their defaults).
    void Construct(PlayerEnergy& playerEnergy, IEnergyStatusUI* energyStatusUI, IEnergyStatusBall* energyStatusBall,
                   IPlayerEnergyStoreWindow* playerEnergyStore, PlayerEnergyRegenerator& playerEnergyRegenerator,
                   PlayerEnergyMechanicSwitcher& playerEnergyMechanicSwitcher, SaveDataService* saveDataService,
                   const IRemoteValues* remoteValues, const EnergyServiceSettings* settings);

    // Reads the file (a new record when there is none) and initialises.
    void Load() override;
    // Sets the mechanic up from the loaded record; see the class comment.
    void Initialize();
    // Whether the remote switch turns the mechanic on.
    bool IsPlayerEnergyEnabled() const;
    // Asks for the file to be written.
    void DataChanged();

    // The save file's base name, and below it the record written to that file.
    std::string FileName() const override { return SAVE_FILE_NAME; }
    const energy::data::SaveData& GetData() const override { return data_; }
    // The settings taken at the last initialisation.
    const EnergyServiceSettings& Settings() const { return settings_; }

private:
    PlayerEnergy* playerEnergy_ = nullptr;
    IEnergyStatusUI* statusUI_ = nullptr;
    IEnergyStatusBall* statusBall_ = nullptr;
    IPlayerEnergyStoreWindow* store_ = nullptr;
    PlayerEnergyRegenerator* regenerator_ = nullptr;
    PlayerEnergyMechanicSwitcher* switcher_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    const EnergyServiceSettings* givenSettings_ = nullptr;
    EnergyServiceSettings settings_;
    energy::data::SaveData data_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
