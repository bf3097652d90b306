#pragma once

#include "economy/gameevents/GameEventData.h"
#include "engine/signal/Connection.h"

#include <functional>

namespace game {

// The game facts that signal counters count (merges, unboxings, spawns and
// newly opened dolls). The dolls and rooms that raise them live above the
// economy, so the counters reach them through this interface, which the
// field implements over the signal bus.
class IGameEventSignals {
public:
    virtual ~IGameEventSignals() = default;

    // Calls `count` once for each fact of the selector's kind (for the level
    // kinds, only for dolls of the selector's level) until the connection
    // ends; an empty connection for a kind that counts no signal.
    virtual engine::Connection Listen(const SignalGameEventData& selector, std::function<void()> count) = 0;
};

}  // namespace game
