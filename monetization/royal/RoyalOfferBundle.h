#pragma once

#include <optional>
#include <vector>

namespace game {

// What the royal offer sells, worked out from plain numbers so the rules
// read and test apart from the services.
namespace royal_bundle {

inline constexpr int kNumberOfUnits = 5;
inline constexpr int kGoddessLevelForShift = 70;
inline constexpr int kGoddessLevel = 99;
inline constexpr int kTimeWithoutPurchaseSec = 216000;

// The god the bundle raises: the altar's goddess while she is below level
// 70, else the next one when the list has one; -1 when the altar's index is
// outside the list.
int GoddessIndex(int currentIndex, int currentLevel, int godCount);

// The bundle's dolls, world levels: the five above the room's highest doll,
// none above the chain's last level (a doll past the end does not exist).
// No highest doll (an empty room) gives none.
std::vector<int> DollLevels(std::optional<int> highestLevel, int lastLevel);

// The dolls granted from the saved first level, world levels kept within
// the room's chain [firstLevel, lastLevel] as it stands at the grant.
std::vector<int> GrantedDollLevels(int savedFirstLevel, int roomFirstLevel, int roomLastLevel);

// The level a goddess is raised to: 99, never past the table's top, and
// never below what she already has.
int RaisedGoddessLevel(int currentLevel, int maxLevel);

// Whole seconds between two tick stamps (10,000,000 ticks a second).
long long SecondsBetween(long long fromTicks, long long toTicks);

}  // namespace royal_bundle
}  // namespace game
