/*
 * Turns the achievements table into the records the window shows. It gathers the distinct kinds in
 * table order, sorts the tiers of each, and describes the current tier with the progress read from
 * the game event named after it. Nothing is cached: fresh counts come only from building the rows
 * again.
 */
#include "activities/achievements/AchievementRows.h"

#include "data/tables/tasks/AchievementsDatabase.h"
#include "economy/gameevents/GameEventService.h"

#include <algorithm>
#include <cctype>

namespace game {

std::string AchievementSpriteId(EGameEventSignalType type) {
    std::string name(EnumUtils<EGameEventSignalType>::NameOf(type));
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "achievement." + name;
}

std::vector<AchievementData> BuildAchievementRows(const AchievementsDatabase& table, const GameEventService* events) {
    std::vector<EGameEventSignalType> kinds;
    for (const AchievementVo& row : table.GetData()) {
        if (row.type == EGameEventSignalType::None) continue;
        // A linear search over a vector keeps the kinds in order of first appearance, which a
        // sorted set would lose.
        if (std::find(kinds.begin(), kinds.end(), row.type) == kinds.end()) kinds.push_back(row.type);
    }
    std::vector<AchievementData> records;
    for (const EGameEventSignalType kind : kinds) {
        std::vector<AchievementVo> tiers = table.GetByAchievementType(kind);
        std::stable_sort(tiers.begin(), tiers.end(),
                         [](const AchievementVo& a, const AchievementVo& b) { return a.tier < b.tier; });
        // Nothing grants an achievement's reward yet, so no tier lies behind.
        const int taken = 0;
        const bool allTaken = taken >= static_cast<int>(tiers.size());
        const AchievementVo& tier = allTaken ? tiers.back() : tiers[static_cast<std::size_t>(taken)];
        AchievementData record;
        record.Type = kind;
        record.Description = tier.descriptionId;
        record.Sprite = AchievementSpriteId(kind);
        // A negative target becomes 0, which keeps the bounds of the clamp on CurrentCount in
        // order.
        record.Count = std::max(0, tier.numOccurrences);
        record.MaxTier = static_cast<int>(tiers.size());
        record.CurrentTier = tier.tier;
        record.AwardCount = static_cast<int>(std::clamp<std::int64_t>(tier.crystalAmount, 0, 1'000'000'000));
        record.NumRewardsTaken = taken;
        if (allTaken) {
            record.CurrentCount = record.Count;
        } else if (events != nullptr) {
            if (const auto event = events->GetGameEvent(tier.EventId())) {
                // IsReached compares for equality, so a counter past its target must be cut back
                // to it: value 12 with target 10 gives 10, which is reached.
                record.CurrentCount = std::clamp(event->Value(), 0, record.Count);
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace game
