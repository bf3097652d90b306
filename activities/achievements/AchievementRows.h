#pragma once

#include "activities/achievements/AchievementData.h"

#include <string>
#include <vector>

namespace game {

class AchievementsDatabase;
class GameEventService;

// The level (counted from 0, as on the field) whose dolls the "high level"
// achievements count: created dolls of it, and merges into it.
inline constexpr int kAchievementDollLevel = 7;

// The sprite id of an achievement kind's picture: "achievement." and the
// kind's name in lower case.
std::string AchievementSpriteId(EGameEventSignalType type);

// One row per achievement kind of the table, in the order the kinds first
// appear: the first tier whose reward is not taken (no reward is taken
// yet, so the first), its target, reward and description, and the count of
// the game event of its EventId, kept within 0 and the target (0 without
// that event). A kind whose tiers all lie behind shows its last tier done.
std::vector<AchievementData> BuildAchievementRows(const AchievementsDatabase& table, const GameEventService* events);

}  // namespace game
