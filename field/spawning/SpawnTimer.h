#pragma once

#include "engine/signal/Connection.h"
#include "foundation/time/Timer.h"

namespace game {

// The spawn countdown of one room, in spawn points. Not saved: every start
// begins the countdowns anew.
struct SpawnTimer {
    explicit SpawnTimer(const engine::IClock& clock) : timer(clock) {}

    Timer timer;
    // The world level of the room's first node; it names the room.
    int startLevel = 0;
    // The room chain's node count − 1.
    int count = 0;
    // The countdown ended while the room was full: a spawn is owed.
    bool needSpawn = false;
    engine::Connection finished;

    // Whether the timer answers for a world level: startLevel ≤ level < startLevel + count.
    bool AnswersFor(int level) const { return startLevel <= level && level < startLevel + count; }
};

}  // namespace game
