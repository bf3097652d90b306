#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace game {

// The hidden switch of the debug console in the settings window: six taps
// within three seconds of the first show the console; one tap while it is
// shown hides it.
class DebugButtonHandler {
public:
    float timeForLaunch = 3.0f;
    float clickNumForLaunch = 6.0f;
    float timer = 0.0f;
    float clickNum = 0.0f;
    engine::Handle<engine::Object> debugConsole;

    // Takes the console's object.
    void Construct(engine::Handle<engine::Object> console) { debugConsole = console; }

    // One tap on the switch.
    void ClickToButton();
    // Shows a hidden console and hides a shown one.
    void SwitchConsole();
    // Timer 0, count 0, timer off.
    void Reset();
    // Advances the timer by a frame; past timeForLaunch the taps start over.
    void Update(float deltaTime);

    bool IsTimerEnabled() const { return isTimerEnabled_; }

private:
    bool isTimerEnabled_ = false;
};

}  // namespace game
