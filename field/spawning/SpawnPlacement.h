#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "field/spawning/SpawnTimer.h"

namespace engine {
class IRandom;
}

namespace game {

class RootController;
class SpawnBoosts;
class WorldController;
struct MergeSettings;

// Where the doll of a finished countdown goes: its level (the countdown's
// room, raised by the box boost, a gift and the puppet booster), its box
// (common, or a gift by chance) and the room that takes it, through the
// world. Counts the spawns a room took and those none could take.
class SpawnPlacement {
public:
    // Takes the root (the world is reached through it), the settings (may be
    // none), the random source and the boosts.
    void Bind(RootController* rootController, const MergeSettings* mergeSettings, engine::IRandom& random,
              const SpawnBoosts& boosts);

    // The world, or null before it is built.
    WorldController* World() const;
    // Whether the room of a level has no space (or there is no world).
    bool IsAlreadyMax(int startLevel) const;
    // The level a countdown spawns (no countdown: level 0), plus one with
    // the puppet booster when asked.
    int GetSpawnLevel(const SpawnTimer* timer, bool withLevelUpBooster) const;
    // Spawns the countdown's doll; false when no room took it (logged).
    bool Place(const SpawnTimer& timer);
    // Spawns a blue offer box for every countdown, raised by the offer's
    // bonus levels and the box boost, never past the unlocked level.
    void PlaceBlueOfferBoxes(const std::vector<std::unique_ptr<SpawnTimer>>& timers, int bonusLevels);

    int LostSpawns() const { return lostSpawns_; }
    int PlacedSpawns() const { return placedSpawns_; }

private:
    engine::Handle<RootController> root_;
    const MergeSettings* settings_ = nullptr;
    engine::IRandom* random_ = nullptr;
    const SpawnBoosts* boosts_ = nullptr;
    int lostSpawns_ = 0;
    int placedSpawns_ = 0;
};

}  // namespace game
