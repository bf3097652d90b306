/*
 * Limits the absence before multiplying: at 5 gold per second, 3 hours away with a 2 hour maximum
 * pays 7200 seconds, 36000 gold.
 */
#include "economy/pause/OfflineIncomeReward.h"

#include <algorithm>

namespace game {

engine::LargeNumber OfflineReward(const engine::LargeNumber& incomePerSecond, TimeSpan absence, TimeSpan maximum) {
    const TimeSpan paid = std::max(std::min(absence, maximum), TimeSpan(0));
    return incomePerSecond * TotalSeconds(paid);
}

}  // namespace game
