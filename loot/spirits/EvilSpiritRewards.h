#pragma once

#include <string>
#include <vector>

#include "economy/goods/IGameResource.h"
#include "loot/spirits/EvilSpiritData.h"

namespace game {

// What the reward of one defeated spirit is made of.
struct EvilSpiritRewardInput {
    bool isBoss = false;
    // The spawn level of the room on screen (counted from 0, with the level-up booster).
    int spawnLevel = 0;
    // The random loot of the defeat (empty: none) and whether it is rare.
    std::vector<std::string> randomLoot;
    bool isRareLoot = false;
    // Whether the player has made an in-app purchase.
    bool hasPurchase = false;
    // The fixed loot of the first spirit, already checked against the catalogue.
    std::vector<std::string> firstFreeLoot;
    std::vector<std::string> firstAdLoot;
};

// The reward table of a defeated spirit.
namespace EvilSpiritRewards {

// Seconds of income, doll levels above the spawn level and skulls of each reward.
inline constexpr int kFreeGoldSeconds = 15;
inline constexpr int kAdGoldSeconds = 30;
inline constexpr int kFreeUnitLevels = 3;
inline constexpr int kBossExtraUnitLevels = 1;
inline constexpr int kAdUnitLevels = 5;
inline constexpr int kFreeSkulls = 10;
inline constexpr int kBossFreeSkulls = 13;
inline constexpr int kAdSkulls = 20;

// The free and the ad reward as they are kept until taken: the free one
// holds the random loot only after a purchase, the ad one whenever there is
// some; a reward's rare mark needs loot in that reward.
EvilSpiritPendingReward Build(const EvilSpiritRewardInput& input);
// The goods of each reward, in the order they are shown and granted.
GameResources FreeGoods(const EvilSpiritPendingReward& reward);
GameResources AdGoods(const EvilSpiritPendingReward& reward);

}  // namespace EvilSpiritRewards
}  // namespace game
