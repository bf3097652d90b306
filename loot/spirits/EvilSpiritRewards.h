#pragma once

#include <cstddef>
#include <functional>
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

// What a spirit's reward can hold, to check a saved one against.
struct EvilSpiritRewardLimits {
    // The highest doll level of the world's chains; 0: not known.
    int topLevel = 0;
    // The most loot each reward can list.
    std::size_t mostFreeLoot = 0;
    std::size_t mostAdLoot = 0;
    // Whether a loot id is one of the catalogue's.
    std::function<bool(const std::string&)> knownLoot;
};

// The free and the ad reward as they are kept until taken: the free one
// holds the random loot only after a purchase, the ad one whenever there is
// some; a reward's rare mark needs loot in that reward.
EvilSpiritPendingReward Build(const EvilSpiritRewardInput& input);
// Why a saved pending reward is none that Build could have made from a spirit
// (doll levels that no spawn level gives or apart from each other as no
// spawn level makes them, more loot than the table gives, unknown loot);
// empty when it could be.
std::string Problem(const EvilSpiritPendingReward& reward, const EvilSpiritRewardLimits& limits);
// The goods of each reward, in the order they are shown and granted.
GameResources FreeGoods(const EvilSpiritPendingReward& reward);
GameResources AdGoods(const EvilSpiritPendingReward& reward);

}  // namespace EvilSpiritRewards
}  // namespace game
