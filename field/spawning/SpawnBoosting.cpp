/*
 * Holds the part of SpawnService that answers boosters and god skills. A booster signal refreshes
 * one cached field and, for some types, then ends, shortens or rechecks countdowns in the same
 * call. Sums are read anew from the booster service rather than adjusted by the signal, so a
 * repeated signal does not count twice. The automatic tap timer keeps itself going by being reset
 * after its own finish.
 */
#include "field/spawning/SpawnService.h"

#include <algorithm>

#include "economy/boosters/BoostChangedSignal.h"
#include "economy/boosters/BoosterService.h"
#include "field/income/IGodSkills.h"
#include "field/spawning/SpawnButton.h"
#include "foundation/math/Rounding.h"

// What the boosters and the gods skills do to the spawns: the sums and
// products of the active boosters, the cut of the countdowns, the automatic
// taps and the chance of a better gift.
namespace game {

void SpawnService::Initialize() { _boxBoostedLevel = RoundHalfEvenToInt(Sum(EBoosterType::Box)); }

float SpawnService::Sum(EBoosterType type) const {
    const BoosterService* boosters = boosters_.Get();
    return boosters != nullptr ? boosters->SumBoosterValues(type, 0.0f, SumFunctions::Sum()) : 0.0f;
}

// Starts from 1, which leaves a speed unchanged when the booster service is gone; Sum starts from
// 0 for the same reason.
float SpawnService::Product(EBoosterType type) const {
    const BoosterService* boosters = boosters_.Get();
    return boosters != nullptr ? boosters->SumBoosterValues(type, 1.0f, SumFunctions::Multiply()) : 1.0f;
}

void SpawnService::CutTimers() {
    const float target = TargetPoints();
    for (std::size_t i = 0; i < _timers.size(); ++i) {
        SpawnTimer& timer = *_timers[i];
        if (timer.needSpawn || timer.timer.IsTimerFinished()) continue;
        // Example: 18 left of 30 means 12 covered; with a new target of 20 the timer is reset to
        // 20 and moved on by 12, leaving 8.
        const float covered = std::max(timer.timer.TargetFloatSeconds() - timer.timer.FloatSeconds(), 0.0f);
        timer.timer.Reset(target);
        // The points already covered still count; a countdown they complete spawns now.
        if (covered > 0.0f) timer.timer.Update(static_cast<double>(covered));
    }
}

void SpawnService::OnBoostChanged(const BoostChangedSignal& signal) {
    if (signal.Booster() == nullptr) return;
    switch (signal.Booster()->Type()) {
        case EBoosterType::Spawn:
            _isSpawnBoosted = signal.IsBoosted();
            for (std::size_t i = 0; i < _timers.size(); ++i) _timers[i]->timer.SetFinished();
            break;
        case EBoosterType::Box: _boxBoostedLevel = RoundHalfEvenToInt(Sum(EBoosterType::Box)); break;
        case EBoosterType::SpawnTimer:
            _spawnBoostedPoints = RoundHalfEvenToInt(Sum(EBoosterType::SpawnTimer));
            CutTimers();
            break;
        case EBoosterType::SpawnTimerSpeed: _spawnSpeedMultiplier = Product(EBoosterType::SpawnTimerSpeed); break;
        case EBoosterType::SpawnTap: _spawnTapBooster = RoundHalfEvenToInt(Sum(EBoosterType::SpawnTap)); break;
        case EBoosterType::SpawnAutoTap:
            // Stored before the timer is ended, so a finish handled during that call sees the new
            // period.
            _autoTapSeconds = Sum(EBoosterType::SpawnAutoTap);
            _autoTapTimer->SetFinished();
            break;
        case EBoosterType::AutoTap:
            _autoTapSeconds = Sum(EBoosterType::AutoTap);
            _autoTapTimer->SetFinished();
            break;
        case EBoosterType::GiftBoxChance: _giftBoxChanceBoost = Sum(EBoosterType::GiftBoxChance); break;
        case EBoosterType::ClickBooster:
            _isSpawnPointsHalf = signal.IsBoosted();
            // Only the current room's countdown is looked at; without a timer for its level
            // nothing happens.
            if (SpawnTimer* timer = TimerFor(_CurrentStartLevel)) OnTimerFinished(*timer);
            break;
        case EBoosterType::PuppetBooster: _isSpawnUnitOnOneLevelUp = signal.IsBoosted(); break;
        default: break;
    }
}

void SpawnService::OnAutoTapTimerFinished() {
    // A zero period neither taps nor resets, so the cycle rests until a booster change ends the
    // timer again.
    if (!(_autoTapSeconds > 0.0f)) return;
    if (SpawnButton* button = button_.Get()) button->Tap(true);
    _autoTapTimer->Reset(_autoTapSeconds);
}

// The gods' values add up and are limited: a sum of 1.2 gives 1, and no gods give 0.
void SpawnService::RefreshBetterGiftChance() {
    const float chance =
        gods_ != nullptr ? gods_->GetSkillValue(EMetaSkillType::BetterGiftChance, 0.0f, SumFunctions::Sum()) : 0.0f;
    _betterGiftChance = std::clamp(chance, 0.0f, 1.0f);
}

}  // namespace game
