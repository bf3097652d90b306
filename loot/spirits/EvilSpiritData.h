#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace game {

// Where the spirits stand in their progression.
struct EvilSpiritProgressionData {
    // The start health of the last spirit; never below the settings' base.
    float lastHealth = 0.0f;
    // The number of spirits spawned so far.
    std::int32_t spiritIndex = 0;
};

POPPET_RECORD(EvilSpiritProgressionData, lastHealth, spiritIndex)

// The reward of a defeated spirit that the player has not taken yet, kept so
// that it is offered again after a restart. Goods are never saved: the
// lists are rebuilt from these parts.
struct EvilSpiritPendingReward {
    bool isPending = false;
    bool isBoss = false;
    // The doll levels (counted from 1) of the free and the ad reward.
    std::int32_t freeUnitLevel = 0;
    std::int32_t adUnitLevel = 0;
    // The loot ids of each reward, one item each.
    std::vector<std::string> freeLoot;
    std::vector<std::string> adLoot;
    // Whether each reward holds rare loot.
    bool isFreeRareLoot = false;
    bool isAdRareLoot = false;
};

POPPET_RECORD(EvilSpiritPendingReward, isPending, isBoss, freeUnitLevel, adUnitLevel, freeLoot, adLoot, isFreeRareLoot,
              isAdRareLoot)

// The main save's section "evilSpiritData".
struct EvilSpiritData {
    bool spiritIsSpawned = false;
    float maxHealth = 0.0f;
    float spiritHealth = 0.0f;
    std::int32_t currentNumbersOfMerges = 0;
    std::string spiritTypeId;
    bool isBoss = false;
    EvilSpiritProgressionData progressionData;
    // UTC ticks of the last rare loot taken; -1 for never.
    std::int64_t lastRareLootDropTimestamp = -1;
    // The reward waiting in the reward popup, if any.
    EvilSpiritPendingReward pendingReward;
};

POPPET_RECORD(EvilSpiritData, spiritIsSpawned, maxHealth, spiritHealth, currentNumbersOfMerges, spiritTypeId, isBoss,
              progressionData, lastRareLootDropTimestamp, pendingReward)

}  // namespace game
