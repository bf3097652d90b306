#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "engine/core/Handle.h"

namespace game {

class BoostChangedSignal;
class BoosterService;
class IGodSkills;

// What the active boosters and the gods' skills make of the spawns: the
// spawn booster's own countdown length, the box boost's extra levels, the
// points cut from a countdown, the countdowns' speed, the extra points of a
// tap, the period of automatic taps, the gift chances, the halved points of
// the click booster and the puppet booster's extra level.
class SpawnBoosts {
public:
    // What a booster change asks of the countdowns.
    enum class Effect {
        None,
        // Every countdown ends now.
        FinishAll,
        // Every running countdown is cut to the new length.
        CutTimers,
        // The automatic taps start over with their new period.
        RestartAutoTap,
        // The current room's countdown is looked at again.
        FinishCurrent,
    };

    // Takes the booster service and the gods' skills; either may be none.
    void Bind(BoosterService* boosterService, IGodSkills* gods);

    // Takes a booster change and answers what it asks of the countdowns.
    Effect Apply(const BoostChangedSignal& signal);
    // Reads the box boost's extra levels again.
    void RefreshBoxLevel();
    // Reads the automatic taps' period again from the spawn auto-tap boosters.
    void RefreshAutoTapSeconds();
    // Reads the better-gift chance again from the gods' skills.
    void RefreshBetterGiftChance();

    bool IsSpawnBoosted() const { return _isSpawnBoosted; }
    int BoxBoostedLevel() const { return _boxBoostedLevel; }
    int SpawnBoostedPoints() const { return _spawnBoostedPoints; }
    float SpawnSpeedMultiplier() const { return _spawnSpeedMultiplier; }
    int SpawnTapBooster() const { return _spawnTapBooster; }
    float AutoTapSeconds() const { return _autoTapSeconds; }
    float GiftBoxChanceBoost() const { return _giftBoxChanceBoost; }
    float BetterGiftChance() const { return _betterGiftChance; }
    bool IsSpawnPointsHalf() const { return _isSpawnPointsHalf; }
    bool IsSpawnUnitOnOneLevelUp() const { return _isSpawnUnitOnOneLevelUp; }

private:
    float Sum(EBoosterType type) const;
    float Product(EBoosterType type) const;

    engine::Handle<BoosterService> boosters_;
    IGodSkills* gods_ = nullptr;

    bool _isSpawnBoosted = false;
    int _boxBoostedLevel = 0;
    int _spawnBoostedPoints = 0;
    float _spawnSpeedMultiplier = 1.0f;
    int _spawnTapBooster = 0;
    float _autoTapSeconds = 0.0f;
    float _giftBoxChanceBoost = 0.0f;
    float _betterGiftChance = 0.0f;
    bool _isSpawnPointsHalf = false;
    bool _isSpawnUnitOnOneLevelUp = false;
};

}  // namespace game
