#pragma once

namespace game {

// A HUD widget that shows the energy.
class IEnergyStatusDisplay {
public:
    virtual ~IEnergyStatusDisplay() = default;
    // Sets the widget up once the energy is initialised.
    virtual void Initialize() = 0;
};

// The energy bar of the HUD.
class IEnergyStatusUI : public IEnergyStatusDisplay {};

// The energy ball over the spawn button.
class IEnergyStatusBall : public IEnergyStatusDisplay {};

}  // namespace game
