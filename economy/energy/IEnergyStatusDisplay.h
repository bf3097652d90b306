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
class IEnergyStatusBall : public IEnergyStatusDisplay {
public:
    // Looks at the energy again; the spawn button calls it when an evil
    // spirit sits down on it or leaves it.
    virtual void UpdateState() = 0;
    // Whether the mark is shown now (the energy is 0).
    virtual bool IsShown() const = 0;
};

}  // namespace game
