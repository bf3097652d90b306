#pragma once

#include "data/tables/tasks/DailyTaskDatabase.h"
#include "engine/random/Random.h"

#include <set>

namespace game {

// Deals a task row into a slot: a pick weighted by `chance` among the rows
// whose ids the god does not hold yet, in table order.
class DailyTaskPicker {
public:
    static constexpr const char* kWeightRandomError =
        "[DailyTasks][TryGetRandomAvailableTask] WeightRandom error, return min item";

    // The picked row, or null when every row is held or the table is empty.
    // A weighted pick that fails is warned about and gives the candidate of
    // the smallest chance (the first of equal ones).
    static const DailyTaskVo* Pick(const DailyTaskDatabase& table, const std::set<int>& heldIds,
                                   engine::IRandom& random);

    // The doll level a signal row counts: its level (or a level of its
    // range), taken below the highest unlocked level unless it is static,
    // never below 0.
    static int UnitLevelOf(const DailyTaskVo& row, int maxUnlockedLevel, engine::IRandom& random);
};

}  // namespace game
