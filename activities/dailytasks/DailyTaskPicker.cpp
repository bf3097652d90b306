/*
 * Chooses a task row by weight and works out the doll level it counts, keeping no state and
 * drawing all chance from the caller's generator.
 */
#include "activities/dailytasks/DailyTaskPicker.h"

#include "engine/log/Log.h"
#include "foundation/collections/ListExtensions.h"

#include <algorithm>
#include <vector>

namespace game {

// The result points at a row inside the table and is no copy, so it is valid only while the
// table's rows stay in place.
const DailyTaskVo* DailyTaskPicker::Pick(const DailyTaskDatabase& table, const std::set<int>& heldIds,
                                         engine::IRandom& random) {
    std::vector<const DailyTaskVo*> candidates;
    for (const DailyTaskVo& row : table.GetData()) {
        if (!heldIds.contains(row.id)) candidates.push_back(&row);
    }
    if (candidates.empty()) return nullptr;
    const DailyTaskVo* picked = nullptr;
    if (ListExtensions::TryWeightRandom(candidates, [](const DailyTaskVo* row) { return row->chance; }, picked, random)) {
        return picked;
    }
    engine::log::Warning(kWeightRandomError);
    // The list cannot be empty here because of the early return above, so the iterator may be
    // dereferenced.
    return *std::min_element(candidates.begin(), candidates.end(),
                             [](const DailyTaskVo* a, const DailyTaskVo* b) { return a->chance < b->chance; });
}

int DailyTaskPicker::UnitLevelOf(const DailyTaskVo& row, int maxUnlockedLevel, engine::IRandom& random) {
    int level = row.GetUnitLevel(random);
    // For a row that is not static the level is a distance down from the highest one: with 10
    // unlocked, 3 gives 7. With 2 unlocked it gives -1, which is raised to 0.
    if (!row.isStaticLevel) level = maxUnlockedLevel - level;
    return std::max(0, level);
}

}  // namespace game
