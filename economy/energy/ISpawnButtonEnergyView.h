#pragma once

namespace game {

// The spawn button's side of the energy mechanic: it shows its energy
// widget only while the mechanic is on.
class ISpawnButtonEnergyView {
public:
    virtual ~ISpawnButtonEnergyView() = default;
    // Tells the button whether the energy mechanic is on.
    virtual void SetIsEnergyMechanicEnabled(bool isEnabled) = 0;
};

}  // namespace game
