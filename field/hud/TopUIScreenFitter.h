#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "foundation/safearea/DeviceScreen.h"

namespace game {

// Fills the strip above the top counters on screens with a notch: the
// filler shows exactly when the safe area is not as tall as the screen.
class TopUIScreenFitter : public engine::Object {
public:
    explicit TopUIScreenFitter(std::string name = "TopUIScreenFitter");

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the device's screen; without one the screen has no notch.
    void Construct(DeviceScreen* screen);

    // The filler; set before the scene starts.
    engine::Handle<engine::Object> topPlug;

    // Shows or hides the filler for the screen.
    void Fit();

protected:
    void Awake() override { Fit(); }

private:
    const DeviceScreen* screen_ = nullptr;
};

}  // namespace game
