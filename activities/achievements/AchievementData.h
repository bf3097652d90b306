#pragma once

#include "data/tables/enums/EGameEventSignalType.h"

#include <cstddef>
#include <string>

namespace game {

// What one row of the achievements window shows: the counted kind of game
// fact, its description (a localization key), its picture (a sprite id),
// the current tier's target and count, the tiers, the reward of the
// current tier and how many tiers' rewards were taken. Two records are the
// same achievement when their kinds are.
struct AchievementData {
    EGameEventSignalType Type = EGameEventSignalType::None;
    std::string Description;
    std::string Sprite;
    int Count = 0;
    int CurrentCount = 0;
    int MaxTier = 0;
    int CurrentTier = 0;
    int AwardCount = 0;
    int NumRewardsTaken = 0;

    // "{Type}_{CurrentTier}", as the achievements table names its rows.
    std::string EventId() const {
        return std::string(EnumUtils<EGameEventSignalType>::NameOf(Type)) + "_" + std::to_string(CurrentTier);
    }
    // True once the current tier's target is reached: its reward can be taken.
    bool IsReached() const { return Count == CurrentCount; }

    bool operator==(const AchievementData& other) const { return Type == other.Type; }
};

}  // namespace game

template <>
struct std::hash<game::AchievementData> {
    std::size_t operator()(const game::AchievementData& data) const noexcept {
        return static_cast<std::size_t>(data.Type);
    }
};
