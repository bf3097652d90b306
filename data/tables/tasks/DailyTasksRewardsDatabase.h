#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "engine/bignum/LargeNumber.h"

namespace game {

// The reward for completing a number of daily tasks in a day.
struct DailyTasksRewardVo {
    int completedTasksCount = 0;
    engine::LargeNumber goldReward;
    int crystalReward = 0;
    // Seconds of income added to the gold.
    int incomeTimeGoldReward = 0;
    std::string spriteId;
};

// The daily-task milestones (worksheet "DailyTasksRewards", key "CompletedTasksCount").
class DailyTasksRewardsDatabase final : public AbstractDatabase<std::vector<DailyTasksRewardVo>> {
public:
    std::string AssociatedWorksheet() const override { return "DailyTasksRewards"; }
    std::string KeyColumn() const override { return "CompletedTasksCount"; }
    std::vector<std::string> KnownColumns() const override {
        return {"CompletedTasksCount", "GoldReward", "CrystalReward", "IncomeTimeGoldReward", "SpriteId"};
    }

protected:
    std::vector<DailyTasksRewardVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
