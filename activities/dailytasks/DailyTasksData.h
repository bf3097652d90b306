#pragma once

#include "engine/bignum/LargeNumber.h"
#include "engine/json/Record.h"
#include "foundation/collections/HashMap.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One daily milestone of a god: paid once a day when that many tasks have
// been collected. The gold is fixed when the day's milestones are built.
struct DailyRewardData {
    std::string characterId;
    std::int32_t rewardTasksCount = 0;
    engine::LargeNumber goldReward;
    std::int32_t crystalReward = 0;
    bool isCompleted = false;
    // The picture's base id; the page adds "_Open" or "_Close".
    std::string spriteId;
};

POPPET_RECORD(DailyRewardData, characterId, rewardTasksCount, goldReward, crystalReward, isCompleted, spriteId)

// A god's daily tasks: the slot count, the counters and the day's milestones.
// The slots themselves are game events (see DailyTaskSlot).
struct CharacterDailyTasksData {
    std::string characterId;
    std::int32_t tasksCount = 0;
    std::int32_t tasksCompleted = 0;
    std::int32_t tasksCompletedPerDay = 0;
    std::int32_t tasksSkipped = 0;
    std::int32_t tasksSkippedPerDay = 0;
    std::vector<DailyRewardData> dailyRewards;

    // The largest milestone count, 0 without milestones.
    std::int32_t RewardsMaxTasksCount() const {
        std::int32_t most = 0;
        for (const DailyRewardData& reward : dailyRewards) most = std::max(most, reward.rewardTasksCount);
        return most;
    }
};

POPPET_RECORD(CharacterDailyTasksData, characterId, tasksCount, tasksCompleted, tasksCompletedPerDay, tasksSkipped,
              tasksSkippedPerDay, dailyRewards)

// The main save's section "dailyTasksServiceData": every god's record by id
// (a god has one from the first opening of her daily tasks page), and the
// UTC day of the last day reset, in whole days from 1 January of the year 1.
// A section written before that day was kept reads it as -1.
struct DailyTasksServiceData {
    HashMap<std::string, CharacterDailyTasksData> characterTasks;
    std::int64_t lastResetDay = -1;

    // The god's record, or null.
    const CharacterDailyTasksData* Find(const std::string& godId) const { return characterTasks.Find(godId); }
    CharacterDailyTasksData* Find(const std::string& godId) { return characterTasks.Find(godId); }
    bool IsCharacterOpened(const std::string& godId) const { return characterTasks.ContainsKey(godId); }

    // Sums over every god.
    std::int32_t TasksCompleted() const { return Sum(&CharacterDailyTasksData::tasksCompleted); }
    std::int32_t TasksCompletedPerDay() const { return Sum(&CharacterDailyTasksData::tasksCompletedPerDay); }
    std::int32_t TasksSkipped() const { return Sum(&CharacterDailyTasksData::tasksSkipped); }
    std::int32_t TasksSkippedPerDay() const { return Sum(&CharacterDailyTasksData::tasksSkippedPerDay); }

private:
    std::int32_t Sum(std::int32_t CharacterDailyTasksData::*field) const {
        std::int64_t sum = 0;
        for (const auto& pair : characterTasks) sum += pair.value.*field;
        return static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::int64_t{2147483647}));
    }
};

POPPET_RECORD(DailyTasksServiceData, characterTasks, lastResetDay)

}  // namespace game
