#pragma once

#include "economy/energy/ISpawnButtonEnergyView.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"

namespace game {

class PlayerEnergyRegenerator;

// Switches the whole energy mechanic on or off: the spawn button's energy
// widget and the regeneration follow it.
class PlayerEnergyMechanicSwitcher : public engine::Object {
public:
    PlayerEnergyMechanicSwitcher();

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the spawn button (none: nothing to tell) and the regenerator.
    void Construct(ISpawnButtonEnergyView* spawnButton, PlayerEnergyRegenerator& regenerator);

    // Switches the mechanic on.
    void EnableMechanic();
    // Switches the mechanic off.
    void DisableMechanic();
    // Whether the mechanic is on; true until told otherwise.
    bool IsMechanicEnabled() const { return isMechanicEnabled_; }

private:
    ISpawnButtonEnergyView* spawnButton_ = nullptr;
    PlayerEnergyRegenerator* regenerator_ = nullptr;
    bool isMechanicEnabled_ = true;
};

}  // namespace game
