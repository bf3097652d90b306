#pragma once

#include "engine/signal/Event.h"

#include <string>

namespace engine::sdk {

// Game-services sign-in of the mobile-services package.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    // True once the player is signed in.
    virtual bool IsInitialized() const = 0;
    // Starts the sign-in. Ignored while signed in or while a sign-in runs.
    virtual void Start() = 0;
    // Raised with the player's id after each successful sign-in.
    virtual Event<const std::string&>& LoginSucceeded() = 0;
};

}  // namespace engine::sdk
