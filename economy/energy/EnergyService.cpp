/*
 * Loads one save record, lends its parts to the player energy and the store window, then starts
 * the mechanic in a fixed order. Construct has to run before Load, and Load connects the record
 * before it calls Initialize. The parts write straight into data_, and their change events lead to
 * OnSaveData, so nothing is copied back before a write is asked for.
 */
#include "economy/energy/EnergyService.h"

#include "data/remote/RemoteConfigConst.h"
#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"
#include "economy/energy/PlayerEnergyRegenerator.h"
#include "data/remote/RemoteRead.h"
#include "shell/save/SaveDataService.h"

#include <optional>

namespace game {

EnergyService::EnergyService() : engine::Object("EnergyService") {}

EnergyService::~EnergyService() = default;

void EnergyService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void EnergyService::Construct(PlayerEnergy& playerEnergy, IEnergyStatusUI* energyStatusUI,
                              IEnergyStatusBall* energyStatusBall, IPlayerEnergyStoreWindow* playerEnergyStore,
                              PlayerEnergyRegenerator& playerEnergyRegenerator,
                              PlayerEnergyMechanicSwitcher& playerEnergyMechanicSwitcher,
                              SaveDataService* saveDataService, const IRemoteValues* remoteValues,
                              const EnergyServiceSettings* settings) {
    playerEnergy_ = &playerEnergy;
    statusUI_ = energyStatusUI;
    statusBall_ = energyStatusBall;
    store_ = playerEnergyStore;
    regenerator_ = &playerEnergyRegenerator;
    switcher_ = &playerEnergyMechanicSwitcher;
    remote_ = remoteValues;
    givenSettings_ = settings;
    if (saveDataService != nullptr) saveDataService->AddComponent(ELoadStep::EnergyService, *this);
}

void EnergyService::Load() {
    std::optional<energy::data::SaveData> stored;
    SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored);
    data_ = stored.value_or(energy::data::SaveData{});
    // PlayerEnergy keeps this address and reads its saved count through it, so the record must be
    // handed over before Initialize.
    playerEnergy_->SetSaveData(&data_.PlayerEnergy);
    if (store_ != nullptr) store_->SetSaveData(data_.PlayerEnergyStore);
    Initialize();
}

bool EnergyService::IsPlayerEnergyEnabled() const {
    return RemoteTextOr(remote_, RemoteConfigConst::Key::PlayerEnergyIsEnabled) ==
           RemoteConfigConst::Value::TRUE;
}

void EnergyService::Initialize() {
    settings_ = givenSettings_ != nullptr ? *givenSettings_ : EnergyServiceSettings{};
    // Without this, a second Initialize would leave the change events connected twice and ask for
    // two writes per change.
    connections_.DisconnectAll();
    if (!IsPlayerEnergyEnabled()) {
        switcher_->DisableMechanic();
        return;
    }
    switcher_->EnableMechanic();
    playerEnergy_->Initialize(settings_, data_.IsFirstLaunch);
    // Connected after Initialize, so a first-launch grant or a repaired count asks for no write of
    // its own; the OnSaveData at the end covers both.
    connections_ += playerEnergy_->OnDataChanged.Subscribe([this] { DataChanged(); });
    regenerator_->Initialize(data_.PlayerEnergy, settings_, data_.IsFirstLaunch);
    connections_ += regenerator_->OnDataChanged.Subscribe([this] { DataChanged(); });
    if (store_ != nullptr) {
        store_->Initialize(settings_);
        connections_ += store_->OnDataChanged().Subscribe([this] { DataChanged(); });
    }
    if (statusUI_ != nullptr) statusUI_->Initialize();
    if (statusBall_ != nullptr) statusBall_->Initialize();
    // Cleared only after both Initialize calls have read it. The write below then stores false, so
    // the next load restores the saved energy instead of granting a full one.
    data_.IsFirstLaunch = false;
    OnSaveData.Invoke(*this);
}

void EnergyService::DataChanged() { OnSaveData.Invoke(*this); }

}  // namespace game
