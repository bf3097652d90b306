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
    reward.freeUnitLevel = input.spawnLevel + kFreeUnitLevels + (input.isBoss ? kBossExtraUnitLevels : 0);
    reward.adUnitLevel = input.spawnLevel + kAdUnitLevels;
    if (input.hasPurchase) Append(reward.freeLoot, input.randomLoot);
    Append(reward.freeLoot, input.firstFreeLoot);
    Append(reward.adLoot, input.randomLoot);
    Append(reward.adLoot, input.firstAdLoot);
    reward.isFreeRareLoot = input.isRareLoot && !reward.freeLoot.empty();
    reward.isAdRareLoot = input.isRareLoot && !reward.adLoot.empty();
    return reward;
}

GameResources FreeGoods(const EvilSpiritPendingReward& reward) {
    return Goods(kFreeGoldSeconds, reward.freeUnitLevel, reward.isBoss ? kBossFreeSkulls : kFreeSkulls,
                 reward.freeLoot);
}

GameResources AdGoods(const EvilSpiritPendingReward& reward) {
    return Goods(kAdGoldSeconds, reward.adUnitLevel, kAdSkulls, reward.adLoot);
}

}  // namespace game::EvilSpiritRewards
