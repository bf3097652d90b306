#pragma once

namespace game {

// The spawn countdowns the world gives each room that has a spawn.
class ISpawnTimers {
public:
    virtual ~ISpawnTimers() = default;
    // A countdown for the levels startLevel to startLevel + count - 1.
    virtual void AddSpawn(int startLevel, int count) = 0;
};

}  // namespace game
