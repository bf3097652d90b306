#pragma once

#include "engine/signal/Connection.h"

#include <functional>

namespace game {

// What the player level needs of the tutorials: whether one runs, and word
// when one ends.
class ITutorialLaunchState {
public:
    virtual ~ITutorialLaunchState() = default;
    // True while a tutorial runs.
    virtual bool SomeTutorialIsLaunched() const = 0;
    // Calls the listener each time a tutorial ends, while the connection lives.
    virtual engine::Connection SubscribeFinished(std::function<void()> listener) = 0;
};

}  // namespace game
