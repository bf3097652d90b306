#pragma once

#include "data/remote/packs/Good.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"
#include "engine/signal/Event.h"
#include "engine/time/Ticks.h"
#include "gods/altar/EAltarRitualSkipMode.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class IClock;
}

namespace game {

// One altar order as saved: what it asks, what it pays, its spans in ticks
// and the local-clock stamps and flags of its state.
struct RitualAltarOrderData {
    engine::LargeNumber _cost;
    std::vector<Good> _order;
    std::vector<Good> _reward;
    Good _bonus;
    std::int64_t _durationTicks = 0;
    std::int64_t _cooldownTicks = 0;
    std::int64_t _lifeTicks = 0;
    EAltarRitualSkipMode _skipMode = EAltarRitualSkipMode::REWARDED_VIDEO;
    std::int64_t _generatedTime = 0;
    std::int64_t _startTime = 0;
    std::int64_t _startCooldownTime = 0;
    bool _isStarted = false;
    bool _isBonus = false;
    bool _isFinished = false;
    bool _isCooldown = false;
};

POPPET_RECORD(RitualAltarOrderData, _cost, _order, _reward, _bonus, _durationTicks, _cooldownTicks, _lifeTicks,
              _skipMode, _generatedTime, _startTime, _startCooldownTime, _isStarted, _isBonus, _isFinished,
              _isCooldown)

// The states an order is read in from its flags.
enum class EAltarOrderState { Waiting, Running, Ready, Cooldown, Expired };

// One altar order: a gold cost and goods asked, a ritual that runs for its
// duration once started, rewards that wait when it is over, and a cooldown
// after collection (or after an unstarted special order's life time). Every
// action checks the state it is taken in and refuses any other.
class RitualAltarOrder {
public:
    using CheckHandler = std::function<bool(const engine::LargeNumber&, const std::vector<Good>&)>;
    using SpendHandler = std::function<bool(const engine::LargeNumber&, const std::vector<Good>&)>;

    // A new order; spans in seconds.
    RitualAltarOrder(const engine::IClock& clock, engine::LargeNumber cost, std::vector<Good> order,
                     std::vector<Good> reward, Good bonus, int durationSec, int cooldownSec,
                     EAltarRitualSkipMode skipMode);
    // A saved order.
    RitualAltarOrder(const engine::IClock& clock, RitualAltarOrderData data);

    RitualAltarOrder(const RitualAltarOrder&) = delete;
    RitualAltarOrder& operator=(const RitualAltarOrder&) = delete;

    // Starts the ritual of a waiting order whose life time (if any) is not
    // over. Unless free, the check handler must answer true and the spend
    // handler must pay; false, changing nothing, otherwise.
    bool Start(bool isFree);
    // Ends a running ritual: with the bonus when skipped. False in any other state.
    bool Finish(bool bySkip);
    // Puts a ready order (collected) or a waiting one (expired) on cooldown;
    // false when already cooling down or while its ritual runs.
    bool Cooldown();
    // Starts the life time of an unstarted order now.
    void InitializeLifeTime(int seconds);

    // Seconds left of the ritual, the cooldown, the life time: negative once
    // over. A clock set back never makes more than the whole span left.
    int GetTimeLeftSec() const;
    int GetCooldownTimeLeftSec() const;
    int GetLifeTimeLeftSec() const;
    int GetTimeDurationSec() const { return static_cast<int>(data_._durationTicks / engine::TicksPerSecond); }

    EAltarOrderState State() const;
    const engine::LargeNumber& GetCost() const { return data_._cost; }
    const std::vector<Good>& GetOrder() const { return data_._order; }
    const std::vector<Good>& GetReward() const { return data_._reward; }
    const Good& GetBonus() const { return data_._bonus; }
    bool IsStarted() const { return data_._isStarted; }
    bool IsBonus() const { return data_._isBonus; }
    bool IsFinished() const { return data_._isFinished; }
    bool IsCooldown() const { return data_._isCooldown; }
    bool HasLifeTime() const { return data_._lifeTicks != 0; }
    EAltarRitualSkipMode SkipMode() const { return data_._skipMode; }
    const RitualAltarOrderData& Data() const { return data_; }

    // Changes the service makes: the skip mode, a fresh reward list, the
    // ritual duration of an unstarted order.
    void SetSkipMode(EAltarRitualSkipMode mode) { data_._skipMode = mode; }
    void SetReward(std::vector<Good> reward) { data_._reward = std::move(reward); }
    void SetDurationSec(int seconds);

    // The doll level the order asks for (1-based), or 0 without a doll good.
    int AskedUnitLevel() const;
    // The skulls the order asks for, or 0.
    int AskedSkulls() const;

    engine::Event<> OnStarted;
    engine::Event<> OnFinished;
    engine::Event<> OnCooldown;
    CheckHandler OnCheckOrderResources;
    SpendHandler OnSpendResources;

private:
    std::int64_t Now() const;
    int SecondsLeft(std::int64_t stamp, std::int64_t span) const;

    const engine::IClock* clock_;
    RitualAltarOrderData data_;
};

}  // namespace game
