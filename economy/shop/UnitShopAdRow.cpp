/*
 * Decides from the remote values, the ad source and one timer event whether the ad row exists,
 * which level it offers and how its button stands. The wait is not stored here: StartInterval
 * creates a timer event, SecondsLeft reads it back at each call, and CurrentFace turns a remaining
 * wait into the Waiting face. The playing flag is the one state the shop sets itself, and it
 * outranks the wait and the ad's readiness.
 */
#include "economy/shop/UnitShopAdRow.h"

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteConfigConst.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/gameevents/TimerGameEvent.h"
#include "economy/links/IAdsShow.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

void UnitShopAdRow::Use(const IRemoteValues* remote, IAdsShow* ads, GameEventService* events) {
    remote_ = remote;
    ads_ = ads;
    events_ = events;
}

std::int64_t UnitShopAdRow::Remote(std::string_view key, std::int64_t fallback) const {
    return remote_ != nullptr ? remote_->GetLongValue(key) : fallback;
}

bool UnitShopAdRow::Enabled() const {
    if (remote_ == nullptr || ads_ == nullptr || events_ == nullptr) return false;
    return Remote(RemoteConfigConst::Key::ShopBuyPuppetRv, 0) == 1;
}

std::optional<int> UnitShopAdRow::Level(int spawnLevel, int startLevel) const {
    if (!Enabled()) return std::nullopt;
    const std::int64_t below = std::clamp<std::int64_t>(Remote(RemoteConfigConst::Key::ShopRvLvlPuppet, 1), 0,
                                                        std::numeric_limits<int>::max() / 2);
    // The given spawn level is already one above the current one, hence the extra 1: with 8 passed
    // in and 1 below, the row offers level 6, or 7 in a room that starts at 7.
    const std::int64_t level = static_cast<std::int64_t>(spawnLevel) - 1 - below;
    return static_cast<int>(std::max<std::int64_t>({0, level, startLevel}));
}

int UnitShopAdRow::SecondsLeft() const {
    if (events_ == nullptr) return 0;
    const auto timer = events_->GetGameEventAs<TimerGameEvent>(kTimerEventId);
    if (timer == nullptr || timer->IsRemoved() || timer->GetTimer().IsTimerFinished()) return 0;
    // Rounding up with a floor of 1 keeps a running timer apart from 0, which CurrentFace takes as
    // no wait: 0.2 seconds left gives 1.
    return std::max(1, static_cast<int>(std::ceil(timer->GetTimer().FloatSeconds())));
}

UnitShopAdRow::Face UnitShopAdRow::CurrentFace() const {
    if (playing_) return Face::Playing;
    if (SecondsLeft() > 0) return Face::Waiting;
    return RewardReady(ads_) ? Face::Ready : Face::Loading;
}

void UnitShopAdRow::StartInterval() {
    if (events_ == nullptr) return;
    const std::int64_t interval =
        std::clamp<std::int64_t>(Remote(RemoteConfigConst::Key::ShopRvPuppetMinInterval, 300), 0,
                                 std::numeric_limits<std::int32_t>::max());
    // The old event goes first so that the new wait replaces it under the same id. An interval of
    // 0 leaves no timer, so the row does not wait.
    events_->RemoveGameEvent(kTimerEventId);
    if (interval > 0) events_->CreateGameEvent(static_cast<std::int32_t>(interval), true, kTimerEventId);
}

}  // namespace game
