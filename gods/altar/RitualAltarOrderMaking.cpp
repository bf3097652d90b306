/*
 * Makes the regular and special orders and the count reward, and drops a saved order that the
 * current settings rule out. Both order creators take the same path: MakeOrderParts works out
 * cost, duration and asked goods, rewards and bonus are drawn, and the order is built, wired and
 * announced by its own event, then by OnDataChanged. The counts in data_ steer the result:
 * completed rituals decide whether the first-ritual adjustments apply, and the day's regular
 * orders whether loot is still paid.
 */
#include "gods/altar/RitualAltarService.h"

#include "economy/goods/GameResourceService.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "gods/MetaGameService.h"
#include "gods/altar/IAltarField.h"
#include "gods/altar/IAltarLoot.h"
#include "gods/altar/RitualAltarOrderCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The altar's orders: made anew from the settings (their cost, goods,
// durations and rewards), and a saved one refused when no making could
// have given it.
namespace game {

// Leaves the optional empty when the order is refused. The limits are read from the settings at
// the time of the call, so an order saved under larger values can be refused after those values
// shrink.
void RitualAltarService::RefuseImpossibleOrder(std::optional<RitualAltarOrderData>& order, const char* field) const {
    if (!order) return;
    RitualAltarOrderLimits limits;
    limits.longestRitualSec = std::max({0, settings_->PremiumRitualTimeSec(), settings_->DefaultRitualTimeSec(remote_)});
    limits.topUnitLevel = field_->MaxUnitLevel();
    limits.mostSkulls = std::max({0, settings_->RegularCostSkulls(remote_), settings_->SpecialCostSkulls(remote_)});
    // The 1 in the maximum also keeps a negative setting from turning into a huge number in the
    // unsigned cast.
    limits.mostLoot = static_cast<std::uint32_t>(
        std::max({1, settings_->RegilarOrder().maxLoot, settings_->SpecialOrder().maxLoot}));
    limits.mostGoddessLevels = std::max(
        {0, settings_->RegularRewardNumberOfLevels(remote_), settings_->SpecialRewardNumberOfLevels(remote_)});
    limits.nowTicks = clock_->LocalNowTicks();
    const std::string problem = RitualAltarOrderProblem(*order, limits);
    if (problem.empty()) return;
    engine::json::ReportRepair(engine::log::Level::Warning, "The saved altar order ritualAltarData." +
                                                                std::string(field) + " is refused: " + problem +
                                                                "; a new one is made");
    order.reset();
}

RitualAltarService::OrderParts RitualAltarService::MakeOrderParts(int goldSeconds,
                                                                  const OrderUnitLevelOffsetData& offsets,
                                                                  int skulls) const {
    OrderParts parts;
    // An income of 50 per second and 600 seconds make a cost of 30000; negative seconds count as
    // 0.
    parts.cost = field_->IncomePerSecond() * static_cast<double>(std::max(0, goldSeconds));
    if (parts.cost < engine::LargeNumber(0)) parts.cost = engine::LargeNumber(0);
    parts.durationSec = RitualTimeSec();
    // Offsets come from remote values of any size: summed wide, then brought
    // back into range.
    long long level = static_cast<long long>(field_->SpawnLevel()) + 1 +
                      static_cast<long long>(offsets.GetOffsetByLevel(GetGoddessLevelsSum()));
    long long skullsAsked = skulls;
    // With a setting of 3, this covers the orders made after 0, 1 and 2 completed rituals.
    if (data_.numberOfCompletedRituals < settings_->NumberOfFirstRituals()) {
        // The percentage is used as a plain factor: 0.5 turns 600 seconds into 300.
        const double shortened =
            static_cast<double>(settings_->PercentTimeInFirstRituals()) * static_cast<double>(parts.durationSec);
        // A result that is not finite keeps the full duration, since it has no valid int value;
        // others are clamped before the cast.
        parts.durationSec = std::isfinite(shortened)
                                ? static_cast<int>(std::clamp(shortened, 0.0, static_cast<double>(std::numeric_limits<int>::max())))
                                : parts.durationSec;
        skullsAsked += settings_->SkullsOffsetInFirstRituals();
        level += settings_->UnitLevelOffsetInFirstRituals();
    }
    // A doll below level 1 or above the chain, or negative skulls, would be
    // an order no one can fill or one that pays the player.
    level = std::max(1LL, level);
    // Spawn level 4 with an offset of 2 asks for 4 + 1 + 2 = 7, which a chain top of 6 lowers to
    // 6. A top of 0 is unknown and caps nothing.
    if (const int top = field_->MaxUnitLevel(); top > 0) level = std::min<long long>(level, top);
    // Needed for an unknown top, where the wide sum could still exceed int at the cast below.
    level = std::min<long long>(level, std::numeric_limits<int>::max());
    skulls = static_cast<int>(std::clamp<long long>(skullsAsked, 0, std::numeric_limits<int>::max()));
    Good unit(EGoodName::Unit);
    unit.unitLevel = static_cast<int>(level);
    Good skullGood(EGoodName::Skulls);
    skullGood.skullsNumber = skulls;
    // Both goods are present in each order, even when the skulls come to 0.
    parts.asked = {unit, skullGood};
    return parts;
}

std::uint32_t RitualAltarService::RandomQuantity(int least, int most) {
    least = std::max(0, least);
    // Crossed settings collapse to the lower value: 5 and 3 give Range(5, 6). In order, 2 and 5
    // give Range(2, 6), the upper argument being one past the largest quantity wanted.
    most = std::max(least, most);
    return static_cast<std::uint32_t>(random_->Range(least, most + 1));
}

Good RitualAltarService::RandomLootGood(EAltarLootKind kind, std::uint32_t quantity) {
    return Good(loot_->RandomLootId(kind), quantity);
}

void RitualAltarService::CreateNewRegularOrder() {
    const OrderParts parts = MakeOrderParts(settings_->RegilarOrder().numberOfGoldPerSeconds,
                                            settings_->RegularOrderUnitLevels(remote_),
                                            settings_->RegularCostSkulls(remote_));
    // The 0 after the duration is the cooldown. No life time is set either, so Start never refuses
    // a regular order for its age.
    regular_ = std::make_shared<RitualAltarOrder>(*clock_, parts.cost, parts.asked, GetRewardsForRegularOrder(),
                                                  RandomLootGood(EAltarLootKind::Ordinary, 1), parts.durationSec, 0,
                                                  GetRitualSkipMode());
    // Wired before the event, so listeners receive an order that Wire has already handled.
    Wire(regular_);
    OnRegularOrderChanged.Invoke(regular_);
    OnDataChanged.Invoke();
}

std::vector<Good> RitualAltarService::GetRewardsForRegularOrder() {
    std::vector<Good> reward;
    // Once the day's count reaches the limit, the reward holds goddess levels alone.
    if (data_.numberOfCompletedRegularOrdersInDay < settings_->RegularOrderLootRewardPerDay()) {
        const auto& order = settings_->RegilarOrder();
        reward.push_back(RandomLootGood(EAltarLootKind::Ordinary, RandomQuantity(order.minLoot, order.maxLoot)));
    }
    Good levels(EGoodName::AddLevelCurrentGodness);
    levels.addingLevelsNumber = settings_->RegularRewardNumberOfLevels(remote_);
    reward.push_back(levels);
    return reward;
}

void RitualAltarService::CreateNewSpecialOrder() {
    const OrderParts parts = MakeOrderParts(settings_->SpecialOrder().numberOfGoldPerSeconds,
                                            settings_->SpecialOrderUnitLevels(remote_),
                                            settings_->SpecialCostSkulls(remote_));
    Good priority = GetPriorityLoot();
    const auto& kind = settings_->SpecialOrder();
    // Replaces the quantity of 1 that GetPriorityLoot gives; only its choice of item is kept.
    priority.lootQuantity = RandomQuantity(kind.minLoot, kind.maxLoot);
    Good levels(EGoodName::AddLevelCurrentGodness);
    levels.addingLevelsNumber = settings_->SpecialRewardNumberOfLevels(remote_);
    special_ = std::make_shared<RitualAltarOrder>(*clock_, parts.cost, parts.asked, std::vector<Good>{priority, levels},
                                                  RandomLootGood(EAltarLootKind::Ordinary, 1), parts.durationSec,
                                                  settings_->SpecialOrderCooldown(remote_), GetRitualSkipMode());
    // Has to come before the order is announced: until then HasLifeTime is false and the order
    // would look as if it could wait forever.
    special_->InitializeLifeTime(settings_->SpecialOrderLifeTime(remote_));
    Wire(special_);
    OnSpecialOrderChanged.Invoke(special_);
    OnDataChanged.Invoke();
}

// Picks one of the two largest shortages among the artifacts' needs. Each entry is compared with
// the owned count by itself, so an id asked twice can fill both places: 3 owned against needs of 5
// and 4 gives shortages of 2 and 1.
Good RitualAltarService::GetPriorityLoot() {
    std::vector<std::pair<std::string, int>> missing;
    for (const auto& [id, needed] : loot_->ArtifactNeeds()) {
        const int owned = loot_->OwnedLoot(id);
        if (owned < needed) missing.emplace_back(id, needed - owned);
    }
    // Largest shortage first; the stable sort keeps the altar's artifact order among equals, so
    // the choice does not depend on the sort's internals.
    std::stable_sort(missing.begin(), missing.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // A single shortage is not enough to steer the draw. This also guarantees that index 1 exists
    // below.
    if (missing.size() < 2) return RandomLootGood(EAltarLootKind::Ordinary, 1);
    const int r = random_->Range(0, 100);
    // Rolls of 0 to 49 take the largest shortage, higher ones the second.
    return Good(missing[r > 49 ? 1 : 0].first, 1);
}

void RitualAltarService::CreateNewRewardForNumberOfRituals() {
    // Stored before the event, which passes on the stored good.
    data_.rewardForNumberOfRituals = RandomLootGood(EAltarLootKind::Rare, 1);
    OnRewardForNumberOfRitualsChanged.Invoke(*data_.rewardForNumberOfRituals);
    OnDataChanged.Invoke();
}

}  // namespace game
