#pragma once

#include "economy/gameevents/GameEventData.h"
#include "engine/signal/SignalBus.h"

namespace game {

class IGameEventSignals;

// What an event is initialised with: its record and the services it uses.
struct GameEventInitParams {
    GameEventData data;
    engine::SignalBus* signalBus = nullptr;
    // The facts signal counters count.
    IGameEventSignals* gameSignals = nullptr;
};

}  // namespace game
