#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "economy/boosters/BoosterData.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "engine/time/Clock.h"
#include "foundation/time/OfflineTimerData.h"
#include "foundation/time/Timer.h"

#include <string>

namespace game {

// One live booster over its saved record: a permanent effect, or one that
// runs down a countdown of its own and removes itself when the countdown
// ends. Its record always carries the countdown's current state.
class Booster {
public:
    explicit Booster(const engine::IClock& clock);
    Booster(const Booster&) = delete;
    Booster& operator=(const Booster&) = delete;

    // Takes the record: a timed booster resumes its saved countdown, or
    // starts one of startTime seconds now; a permanent one keeps its saved
    // timer state, or a fresh one that never finishes.
    void Init(BoosterData data);

    // Whether only one booster of the kind may be live at a time: Spawn,
    // IncomeMultiplier, SpawnAutoTap, ClickBooster, PuppetBooster,
    // GoldBooster, AutoTap and AutoMerge.
    static bool IsSingle(EBoosterType type);

    // The kind of effect.
    EBoosterType Type() const { return data_.type; }
    // The strength its consumers read.
    float Value() const { return data_.value; }
    // The key in the booster service.
    const std::string& Id() const { return data_.id; }
    // The record, with the countdown's current state.
    const BoosterData& GetData() const { return data_; }
    // Whether the kind is single-instance (set at Init).
    bool IsSinglton() const { return isSinglton_; }
    // Whether the booster runs down a countdown.
    bool IsTimer() const { return data_.startTime > 0.0f; }
    // The length of its countdown in seconds.
    float TargetTime() const { return data_.startTime; }
    // How much of the countdown has run: 0 at its start, 1 at its end; 1
    // for a permanent booster.
    float FillAmount() const;
    // The seconds of the countdown run so far.
    float CurrentTimerSeconds() const { return data_.startTime * FillAmount(); }
    // The seconds of the countdown left.
    float RemainingTimerSeconds() const { return data_.startTime - CurrentTimerSeconds(); }
    // Whether the booster has ended.
    bool IsRemoved() const { return data_.isRemoved; }

    // Advances the countdown by delta seconds, then raises TimerUpdated.
    void UpdateTimer(double delta);
    // Ends the booster; a second call does nothing.
    void Remove();
    // How the booster spent an absence of offlineSeconds that was already
    // applied: a permanent booster works through all of it.
    OfflineTimerData GetOfflineTimerData(double offlineSeconds) const;

    // The booster ended (its countdown ran out or it was removed).
    engine::Event<Booster&> Removed;
    // Its countdown ran out; raised after Removed.
    engine::Event<Booster&> TimerFinished;
    // Its countdown was advanced.
    engine::Event<Booster&> TimerUpdated;

private:
    void OnTimerFinished();
    void StoreTimer() { data_.timerData = timer_.GetData(); }

    BoosterData data_;
    bool isSinglton_ = false;
    Timer timer_;
    engine::Connection timerFinished_;
};

}  // namespace game
