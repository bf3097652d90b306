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

    bool IsSpawnBoosted() const { return isSpawnBoosted_; }
    int BoxBoostedLevel() const { return boxBoostedLevel_; }
    int SpawnBoostedPoints() const { return spawnBoostedPoints_; }
    float SpawnSpeedMultiplier() const { return spawnSpeedMultiplier_; }
    int SpawnTapBooster() const { return spawnTapBooster_; }
    float AutoTapSeconds() const { return autoTapSeconds_; }
    float GiftBoxChanceBoost() const { return giftBoxChanceBoost_; }
    float BetterGiftChance() const { return betterGiftChance_; }
    bool IsSpawnPointsHalf() const { return isSpawnPointsHalf_; }
    bool IsSpawnUnitOnOneLevelUp() const { return isSpawnUnitOnOneLevelUp_; }

private:
    float Sum(EBoosterType type) const;
    float Product(EBoosterType type) const;

    engine::Handle<BoosterService> boosters_;
    IGodSkills* gods_ = nullptr;

    bool isSpawnBoosted_ = false;
    int boxBoostedLevel_ = 0;
    int spawnBoostedPoints_ = 0;
    float spawnSpeedMultiplier_ = 1.0f;
    int spawnTapBooster_ = 0;
    float autoTapSeconds_ = 0.0f;
    float giftBoxChanceBoost_ = 0.0f;
    float betterGiftChance_ = 0.0f;
    bool isSpawnPointsHalf_ = false;
    bool isSpawnUnitOnOneLevelUp_ = false;
};

}  // namespace game
