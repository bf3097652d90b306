#pragma once

#include <string>
#include <vector>

#include "data/tables/core/AbstractDatabase.h"
#include "data/tables/enums/EDailyTaskType.h"
#include "data/tables/enums/EGameEventSignalType.h"
#include "data/tables/enums/EGameEventType.h"
#include "engine/bignum/LargeNumber.h"
#include "engine/random/Random.h"

namespace game {

// One task of the pool from which daily tasks are drawn.
struct DailyTaskVo {
    int id = 0;
    std::string spriteId;
    EDailyTaskType taskType = EDailyTaskType::None;
    bool isUnitIcon = false;
    // Seconds for a timer task, a count for a signal task.
    int targetCount = 0;
    engine::LargeNumber targetBigValue;
    int unitLevel = 0;
    // Timer for PlayTimeSeconds, Signal for a task named like a game fact, else None.
    EGameEventType eventType = EGameEventType::None;
    EGameEventSignalType signalType = EGameEventSignalType::None;
    engine::LargeNumber goldReward;
    int crystalReward = 0;
    bool isLevelRangeMode = false;
    bool isStaticLevel = false;
    int unitLevelRangeMin = 0;
    int unitLevelRangeMax = 0;
    // Seconds of income added to the gold reward.
    int incomeTimeGoldReward = 0;
    // The task's weight when tasks are drawn.
    float chance = 0.5f;

    // In level-range mode a level from the minimum up to, not including, the
    // maximum; otherwise unitLevel.
    int GetUnitLevel(engine::IRandom& random) const;
};

// The daily-task pool (worksheet "DailyTasks", key "Id"). "TaskParams" holds
// Name{value} entries; a value that cannot be read fails the import.
class DailyTaskDatabase final : public AbstractDatabase<std::vector<DailyTaskVo>> {
public:
    std::string AssociatedWorksheet() const override { return "DailyTasks"; }
    std::string KeyColumn() const override { return "Id"; }
    std::vector<std::string> KnownColumns() const override {
        return {"Id", "SpriteId", "TaskType", "TaskParams", "Chance"};
    }

    // The first task with that id, or null.
    const DailyTaskVo* GetTask(int id) const;
    // A task drawn uniformly; null (logged) for an empty table.
    const DailyTaskVo* GetRandomTask(engine::IRandom& random) const;

protected:
    std::vector<DailyTaskVo> Parse(const Worksheet& worksheet) override;
};

}  // namespace game
