/*
 * Pure arithmetic behind the royal offer, with no state, so the same numbers give the same bundle.
 */
#include "monetization/royal/RoyalOfferBundle.h"

#include <algorithm>

namespace game::royal_bundle {

int GoddessIndex(int currentIndex, int currentLevel, int godCount) {
    if (currentIndex < 0 || currentIndex >= godCount) return -1;
    // At level 70, index 3 of 5 moves to 4, while index 4 stays for want of a next god.
    if (currentLevel >= kGoddessLevelForShift && currentIndex + 1 < godCount) return currentIndex + 1;
    return currentIndex;
}

std::vector<int> DollLevels(std::optional<int> highestLevel, int lastLevel) {
    std::vector<int> levels;
    if (!highestLevel) return levels;
    // Levels past the end repeat the last one: highest 37 with last 39 gives 38, 39, 39, 39, 39.
    for (int i = 1; i <= kNumberOfUnits; ++i) levels.push_back(std::min(*highestLevel + i, lastLevel));
    return levels;
}

std::vector<int> GrantedDollLevels(int savedFirstLevel, int roomFirstLevel, int roomLastLevel) {
    std::vector<int> levels;
    // std::clamp needs its low bound no higher than its high one, so an empty chain leaves here.
    if (roomLastLevel < roomFirstLevel) return levels;
    for (int i = 0; i < kNumberOfUnits; ++i) {
        levels.push_back(std::clamp(savedFirstLevel + i, roomFirstLevel, roomLastLevel));
    }
    return levels;
}

int RaisedGoddessLevel(int currentLevel, int maxLevel) {
    // A maxLevel of 0 or less sets no ceiling and leaves 99.
    const int target = maxLevel > 0 ? std::min(kGoddessLevel, maxLevel) : kGoddessLevel;
    return std::max(currentLevel, target);
}

long long SecondsBetween(long long fromTicks, long long toTicks) { return (toTicks - fromTicks) / 10'000'000; }

}  // namespace game::royal_bundle
