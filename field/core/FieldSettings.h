#pragma once

#include "shell/settings/MergeSettings.h"

// The member records of the merge settings as the field reads them: the
// asset's record when it supplies one, else the record's own defaults.
namespace game::FieldSettings {

inline const MergeSettings& Defaults() {
    static const MergeSettings defaults{};
    return defaults;
}

// The settings given, or the defaults when none are bound.
inline const MergeSettings& Or(const MergeSettings* settings) { return settings != nullptr ? *settings : Defaults(); }

inline RoomSettings Rooms(const MergeSettings& s) { return s.roomSettings.value_or(RoomSettings{}); }
inline IncomeSettings Income(const MergeSettings& s) { return s.incomeSettings.value_or(IncomeSettings{}); }
inline SwipeSettings Swipes(const MergeSettings& s) { return s.swipeSettings.value_or(SwipeSettings{}); }
inline BoxDropChance Boxes(const MergeSettings& s) { return s.boxDropChance.value_or(BoxDropChance{}); }
inline GiftDelayTime Gifts(const MergeSettings& s) { return s.giftDelayTime.value_or(GiftDelayTime{}); }
inline OfflineTimeIncome Offline(const MergeSettings& s) { return s.offlineTimeIncome.value_or(OfflineTimeIncome{}); }

}  // namespace game::FieldSettings
