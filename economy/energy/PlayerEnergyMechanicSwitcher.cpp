/*
 * Passes one on/off state to the spawn button and the regenerator, and remembers it for anyone who
 * asks.
 */
#include "economy/energy/PlayerEnergyMechanicSwitcher.h"

#include "economy/energy/PlayerEnergyRegenerator.h"

namespace game {

PlayerEnergyMechanicSwitcher::PlayerEnergyMechanicSwitcher() : engine::Object("PlayerEnergyMechanicSwitcher") {}

void PlayerEnergyMechanicSwitcher::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void PlayerEnergyMechanicSwitcher::Construct(ISpawnButtonEnergyView* spawnButton, PlayerEnergyRegenerator& regenerator) {
    spawnButton_ = spawnButton;
    regenerator_ = &regenerator;
}

void PlayerEnergyMechanicSwitcher::EnableMechanic() {
    // Set before the others are told, so a callback that asks IsMechanicEnabled gets the new
    // state.
    isMechanicEnabled_ = true;
    if (spawnButton_ != nullptr) spawnButton_->SetIsEnergyMechanicEnabled(true);
    if (regenerator_ != nullptr) regenerator_->Enable();
}

void PlayerEnergyMechanicSwitcher::DisableMechanic() {
    isMechanicEnabled_ = false;
    if (spawnButton_ != nullptr) spawnButton_->SetIsEnergyMechanicEnabled(false);
    // This only stops FixedUpdate from stepping; the call leaves the countdown and the saved
    // moment as they were.
    if (regenerator_ != nullptr) regenerator_->Disable();
}

}  // namespace game
