/*
 * Caches what boosters and god skills give the spawns and tells the caller which countdown work
 * follows. Apply updates the value a signal concerns and returns an Effect; it touches no timer
 * itself, so the caller must carry the Effect out. Bind only stores its sources, so the values
 * stay as they were until a Refresh call or a signal reads them.
 */
#include "field/spawning/SpawnBoosts.h"

#include <algorithm>

#include "economy/boosters/BoostChangedSignal.h"
#include "economy/boosters/BoosterService.h"
#include "field/income/IGodSkills.h"
#include "foundation/math/Rounding.h"

namespace game {

void SpawnBoosts::Bind(BoosterService* boosterService, IGodSkills* gods) {
    boosters_ = boosterService != nullptr ? boosterService->GetHandle<BoosterService>() : engine::Handle<BoosterService>();
    // Held as a plain pointer, unlike the booster service's handle, so the gods must outlive this
    // object or be bound anew.
    gods_ = gods;
}

float SpawnBoosts::Sum(EBoosterType type) const {
    const BoosterService* boosters = boosters_.Get();
    return boosters != nullptr ? boosters->SumBoosterValues(type, 0.0f, SumFunctions::Sum()) : 0.0f;
}

float SpawnBoosts::Product(EBoosterType type) const {
    const BoosterService* boosters = boosters_.Get();
    return boosters != nullptr ? boosters->SumBoosterValues(type, 1.0f, SumFunctions::Multiply()) : 1.0f;
}

// Halves round to the even number: a sum of 2.5 gives 2 levels, 3.5 gives 4.
void SpawnBoosts::RefreshBoxLevel() { boxBoostedLevel_ = RoundHalfEvenToInt(Sum(EBoosterType::Box)); }

void SpawnBoosts::RefreshAutoTapSeconds() { autoTapSeconds_ = Sum(EBoosterType::SpawnAutoTap); }

void SpawnBoosts::RefreshBetterGiftChance() {
    const float chance =
        gods_ != nullptr ? gods_->GetSkillValue(EMetaSkillType::BetterGiftChance, 0.0f, SumFunctions::Sum()) : 0.0f;
    betterGiftChance_ = std::clamp(chance, 0.0f, 1.0f);
}

SpawnBoosts::Effect SpawnBoosts::Apply(const BoostChangedSignal& signal) {
    if (signal.Booster() == nullptr) return Effect::None;
    switch (signal.Booster()->Type()) {
        case EBoosterType::Spawn: isSpawnBoosted_ = signal.IsBoosted(); return Effect::FinishAll;
        case EBoosterType::Box: RefreshBoxLevel(); return Effect::None;
        case EBoosterType::SpawnTimer:
            // The value is stored before the Effect is returned, so a caller that then cuts the
            // countdowns already reads the new points.
            spawnBoostedPoints_ = RoundHalfEvenToInt(Sum(EBoosterType::SpawnTimer));
            return Effect::CutTimers;
        case EBoosterType::SpawnTimerSpeed: spawnSpeedMultiplier_ = Product(EBoosterType::SpawnTimerSpeed); return Effect::None;
        case EBoosterType::SpawnTap: spawnTapBooster_ = RoundHalfEvenToInt(Sum(EBoosterType::SpawnTap)); return Effect::None;
        case EBoosterType::SpawnAutoTap: RefreshAutoTapSeconds(); return Effect::RestartAutoTap;
        // Shares the period with SpawnAutoTap: the latest signal of either type sets it.
        case EBoosterType::AutoTap: autoTapSeconds_ = Sum(EBoosterType::AutoTap); return Effect::RestartAutoTap;
        case EBoosterType::GiftBoxChance: giftBoxChanceBoost_ = Sum(EBoosterType::GiftBoxChance); return Effect::None;
        case EBoosterType::ClickBooster: isSpawnPointsHalf_ = signal.IsBoosted(); return Effect::FinishCurrent;
        case EBoosterType::PuppetBooster: isSpawnUnitOnOneLevelUp_ = signal.IsBoosted(); return Effect::None;
        default: return Effect::None;
    }
}

}  // namespace game
