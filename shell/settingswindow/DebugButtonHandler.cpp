/*
 * Counts taps in a time window that the first tap opens and later taps do not extend; Update
 * closes it, and enough taps flip the console.
 */
#include "shell/settingswindow/DebugButtonHandler.h"

namespace game {

void DebugButtonHandler::ClickToButton() {
    engine::Object* console = debugConsole.Get();
    if (console != nullptr && console->ActiveSelf()) {
        // Clearing the count makes the next showing need the full number of taps again.
        Reset();
        SwitchConsole();
        return;
    }
    if (!isTimerEnabled_) isTimerEnabled_ = true;
    clickNum += 1.0f;
    if (clickNum >= clickNumForLaunch) {
        Reset();
        SwitchConsole();
    }
}

void DebugButtonHandler::SwitchConsole() {
    if (engine::Object* console = debugConsole.Get()) console->SetActive(!console->ActiveSelf());
}

void DebugButtonHandler::Reset() {
    timer = 0.0f;
    clickNum = 0.0f;
    isTimerEnabled_ = false;
}

void DebugButtonHandler::Update(float deltaTime) {
    if (!isTimerEnabled_) return;
    timer += deltaTime;
    // The comparison is strict, so a timer at exactly timeForLaunch still accepts taps.
    if (timer > timeForLaunch) Reset();
}

}  // namespace game
