/*
 * Builds a defeated spirit's reward as plain data, checks a saved one and turns it into goods.
 * Build and Problem mirror each other: the doll levels Build adds to the spawn level are taken off
 * again in Problem, so a change to one needs the same change in the other. FreeGoods and AdGoods
 * go through one helper and differ only in their amounts and lists.
 */
#include "loot/spirits/EvilSpiritRewards.h"

#include <memory>

#include "economy/goods/GoldByTimeResource.h"
#include "economy/goods/LootResource.h"
#include "economy/goods/SkullsResource.h"
#include "economy/goods/UnitResource.h"

namespace game::EvilSpiritRewards {

namespace {

void Append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// The order is fixed: gold, doll, skulls, then loot. An id listed twice becomes two goods of one
// item each.
GameResources Goods(int goldSeconds, int unitLevel, int skulls, const std::vector<std::string>& loot) {
    GameResources goods;
    goods.push_back(std::make_shared<GoldByTimeResource>(goldSeconds));
    goods.push_back(std::make_shared<UnitResource>(unitLevel, true));
    goods.push_back(std::make_shared<SkullsResource>(skulls, false));
    for (const std::string& id : loot) goods.push_back(std::make_shared<LootResource>(id, 1));
    return goods;
}

}  // namespace

EvilSpiritPendingReward Build(const EvilSpiritRewardInput& input) {
    EvilSpiritPendingReward reward;
    reward.isPending = true;
    reward.isBoss = input.isBoss;
    // Only the free doll gets the boss's extra level. At spawn level 4 a normal spirit gives free
    // 7 and ad 9, a boss free 8 and ad 9.
    reward.freeUnitLevel = input.spawnLevel + kFreeUnitLevels + (input.isBoss ? kBossExtraUnitLevels : 0);
    reward.adUnitLevel = input.spawnLevel + kAdUnitLevels;
    // Random loot goes in ahead of the fixed loot, and the goods keep this order.
    if (input.hasPurchase) Append(reward.freeLoot, input.randomLoot);
    Append(reward.freeLoot, input.firstFreeLoot);
    Append(reward.adLoot, input.randomLoot);
    Append(reward.adLoot, input.firstAdLoot);
    // A reward without loot is not marked rare, so taking it leaves the time of the last rare loot
    // unchanged.
    reward.isFreeRareLoot = input.isRareLoot && !reward.freeLoot.empty();
    reward.isAdRareLoot = input.isRareLoot && !reward.adLoot.empty();
    return reward;
}

// Returns the first mismatch found, as the end of a sentence for the caller to use. The spawn
// level is worked back from the ad doll: ad level 9 means spawn level 4, so the free level must be
// 7, or 8 for a boss.
std::string Problem(const EvilSpiritPendingReward& reward, const EvilSpiritRewardLimits& limits) {
    const int bossLevels = reward.isBoss ? kBossExtraUnitLevels : 0;
    // Both levels come from one spawn level, which is at least 0 and at most
    // the top of the chains.
    const long long spawnLevel = static_cast<long long>(reward.adUnitLevel) - kAdUnitLevels;
    // The sums use long long because a saved level can be any 32-bit value and could overflow an
    // int. A topLevel of 0 switches off the upper bound.
    if (spawnLevel < 0 || (limits.topLevel > 0 && spawnLevel > static_cast<long long>(limits.topLevel) + 1)) {
        return "its ad doll level " + std::to_string(reward.adUnitLevel) + " comes from no spawn level";
    }
    if (static_cast<long long>(reward.freeUnitLevel) != spawnLevel + kFreeUnitLevels + bossLevels) {
        return "its free doll level " + std::to_string(reward.freeUnitLevel) + " does not go with its ad doll level " +
               std::to_string(reward.adUnitLevel);
    }
    if (reward.freeLoot.size() > limits.mostFreeLoot || reward.adLoot.size() > limits.mostAdLoot) {
        return "it lists " + std::to_string(reward.freeLoot.size()) + " and " + std::to_string(reward.adLoot.size()) +
               " loot items, more than a spirit gives";
    }
    for (const std::vector<std::string>* list : {&reward.freeLoot, &reward.adLoot}) {
        for (const std::string& id : *list) {
            // Without a knownLoot function each listed id is refused, while a reward with no loot
            // still passes.
            if (!limits.knownLoot || !limits.knownLoot(id)) return "its loot \"" + id + "\" is not in the catalogue";
        }
    }
    return {};
}

GameResources FreeGoods(const EvilSpiritPendingReward& reward) {
    return Goods(kFreeGoldSeconds, reward.freeUnitLevel, reward.isBoss ? kBossFreeSkulls : kFreeSkulls,
                 reward.freeLoot);
}

// The ad reward has the same gold and skulls for a boss as for a normal spirit.
GameResources AdGoods(const EvilSpiritPendingReward& reward) {
    return Goods(kAdGoldSeconds, reward.adUnitLevel, kAdSkulls, reward.adLoot);
}

}  // namespace game::EvilSpiritRewards
