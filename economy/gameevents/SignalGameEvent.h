#pragma once

#include "economy/gameevents/BaseGameEvent.h"
#include "engine/signal/Connection.h"

namespace game {

// Counts the game facts of one kind (merges, unboxings, spawns, newly opened
// dolls: IGameEventSignals hears them), by doll level for the level kinds,
// and finishes at its target. An event of no known kind removes itself.
class SignalGameEvent : public BaseGameEvent {
protected:
    void InitEvent() override;

private:
    void Count();

    engine::Connection signal_;
};

}  // namespace game
