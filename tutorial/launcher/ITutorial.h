#pragma once

#include "engine/signal/Connection.h"
#include "tutorial/launcher/TutorialData.h"

#include <functional>
#include <string>

namespace game {

// What the launcher asks of a tutorial.
class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual ETutorialType Type() const = 0;
    // Starts the tutorial from its saved step.
    virtual void Launch() = 0;
    // Whether it may start now.
    virtual bool CanLaunch() const = 0;
    // Whether it is no longer needed (the player already did what it teaches).
    virtual bool CanFinish() const = 0;
    // Marks it completed and tidies up at once, without the finished event.
    virtual void ForceFinish() = 0;
    // Calls the listener when the tutorial ends by its own last step.
    virtual engine::Connection SubscribeFinished(std::function<void()> listener) = 0;
};

// What a registration hands the launcher: which tutorial, and how to give
// it its saved record and its data.
class ITutorialParams {
public:
    virtual ~ITutorialParams() = default;
    virtual ETutorialType Type() const = 0;
    virtual std::string Id() const { return {}; }
    // The tutorial for this registration, or none when the game has none.
    virtual ITutorial* Tutorial() const = 0;
    // Hands the tutorial its saved record (which the launcher keeps).
    virtual void Init(ITutorial& tutorial, TutorialData& data) = 0;
};

}  // namespace game
