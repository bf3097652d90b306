/*
 * Keeps one altar order as a small state machine whose state is worked out from the saved flags
 * and not stored itself. Start, Finish and Cooldown check that state, change the flags and only
 * then invoke their event, so listeners already see the new state. Passing time moves nothing on:
 * the seconds-left getters just report, and a caller has to act on them. The clock is held by
 * pointer and must outlive the order.
 */
#include "gods/altar/RitualAltarOrder.h"

#include "engine/time/Clock.h"

#include <algorithm>

namespace game {
namespace {

// A span of whole seconds as ticks; a negative span is none.
std::int64_t SpanTicks(int seconds) {
    return static_cast<std::int64_t>(std::max(0, seconds)) * engine::TicksPerSecond;
}

}  // namespace

RitualAltarOrder::RitualAltarOrder(const engine::IClock& clock, engine::LargeNumber cost, std::vector<Good> order,
                                   std::vector<Good> reward, Good bonus, int durationSec, int cooldownSec,
                                   EAltarRitualSkipMode skipMode)
    : clock_(&clock) {
    data_._cost = cost;
    data_._order = std::move(order);
    data_._reward = std::move(reward);
    data_._bonus = std::move(bonus);
    data_._durationTicks = SpanTicks(durationSec);
    data_._cooldownTicks = SpanTicks(cooldownSec);
    data_._skipMode = skipMode;
}

RitualAltarOrder::RitualAltarOrder(const engine::IClock& clock, RitualAltarOrderData data)
    : clock_(&clock), data_(std::move(data)) {
    // Saved spans follow the rule SpanTicks sets for new ones: none is negative. A life span
    // brought to 0 means the order has no life time.
    data_._durationTicks = std::max<std::int64_t>(0, data_._durationTicks);
    data_._cooldownTicks = std::max<std::int64_t>(0, data_._cooldownTicks);
    data_._lifeTicks = std::max<std::int64_t>(0, data_._lifeTicks);
}

std::int64_t RitualAltarOrder::Now() const { return clock_->LocalNowTicks(); }

EAltarOrderState RitualAltarOrder::State() const {
    // Tested first, because the started and finished flags stay set during a cooldown. An order
    // put on cooldown without a start is the expired one.
    if (data_._isCooldown) return data_._isStarted ? EAltarOrderState::Cooldown : EAltarOrderState::Expired;
    if (!data_._isStarted) return EAltarOrderState::Waiting;
    return data_._isFinished ? EAltarOrderState::Ready : EAltarOrderState::Running;
}

bool RitualAltarOrder::Start(bool isFree) {
    if (State() != EAltarOrderState::Waiting) return false;
    if (HasLifeTime() && GetLifeTimeLeftSec() <= 0) return false;
    if (!isFree) {
        // A paid start needs both handlers set; without them only a free start can succeed.
        if (!OnCheckOrderResources || !OnSpendResources) return false;
        if (!OnCheckOrderResources(data_._cost, data_._order)) return false;
        // Paid before any flag changes, so a refused payment leaves the order waiting.
        if (!OnSpendResources(data_._cost, data_._order)) return false;
    }
    data_._startTime = Now();
    data_._isStarted = true;
    OnStarted.Invoke();
    return true;
}

bool RitualAltarOrder::Finish(bool bySkip) {
    if (State() != EAltarOrderState::Running) return false;
    // Set before the event, so a listener can already read IsBonus.
    data_._isBonus = bySkip;
    data_._isFinished = true;
    OnFinished.Invoke();
    return true;
}

bool RitualAltarOrder::Cooldown() {
    const EAltarOrderState state = State();
    if (state != EAltarOrderState::Ready && state != EAltarOrderState::Waiting) return false;
    data_._startCooldownTime = Now();
    data_._isCooldown = true;
    OnCooldown.Invoke();
    return true;
}

void RitualAltarOrder::InitializeLifeTime(int seconds) {
    // Calling this again restarts the span from now. With 0 seconds HasLifeTime is false and Start
    // skips the life time test.
    data_._generatedTime = Now();
    data_._lifeTicks = SpanTicks(seconds);
}

void RitualAltarOrder::SetDurationSec(int seconds) {
    // Once started, the duration is fixed, so the time left of a ritual under way can't jump.
    if (data_._isStarted) return;
    data_._durationTicks = SpanTicks(seconds);
}

int RitualAltarOrder::SecondsLeft(std::int64_t stamp, std::int64_t span) const {
    // A clock set back (now before the stamp) counts no time as passed.
    const std::int64_t passed = std::max<std::int64_t>(0, Now() - stamp);
    // With a span of 600 seconds, 90 passed leave 510 and 650 passed give -50. The division drops
    // fractions, so less than a second left already reads 0.
    const std::int64_t left = (span - passed) / engine::TicksPerSecond;
    // Keeps a very old stamp or a huge saved span within int.
    return static_cast<int>(std::clamp<std::int64_t>(left, -2'000'000'000, 2'000'000'000));
}

int RitualAltarOrder::GetTimeLeftSec() const { return SecondsLeft(data_._startTime, data_._durationTicks); }
int RitualAltarOrder::GetCooldownTimeLeftSec() const {
    return SecondsLeft(data_._startCooldownTime, data_._cooldownTicks);
}
int RitualAltarOrder::GetLifeTimeLeftSec() const { return SecondsLeft(data_._generatedTime, data_._lifeTicks); }

int RitualAltarOrder::AskedUnitLevel() const {
    // Only the first good of the kind counts; the amounts of several are not summed.
    for (const Good& good : data_._order) {
        if (good.goodName == EGoodName::Unit) return good.unitLevel;
    }
    return 0;
}

int RitualAltarOrder::AskedSkulls() const {
    for (const Good& good : data_._order) {
        if (good.goodName == EGoodName::Skulls) return good.skullsNumber;
    }
    return 0;
}

}  // namespace game
