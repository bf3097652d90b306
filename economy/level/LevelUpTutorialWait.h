#pragma once

#include <functional>

#include "engine/signal/Connection.h"

namespace game {

class ITutorialLaunchState;

// Holds a level-up back while a tutorial runs: the gain is kept, and the
// level is looked at again when the tutorial ends.
class LevelUpTutorialWait {
public:
    // Takes the tutorials (may be none: nothing waits) and what to do when one ends.
    void Bind(ITutorialLaunchState* tutorials, std::function<void()> onResume);
    // Whether a running tutorial holds the level-up back; if so, waits for its end.
    bool Hold();
    // Stops waiting.
    void Disconnect() { tutorialFinished_.Disconnect(); }

private:
    void OnTutorialFinished();

    ITutorialLaunchState* tutorials_ = nullptr;
    std::function<void()> onResume_;
    bool hasKeptGain_ = false;
    engine::Connection tutorialFinished_;
};

}  // namespace game
