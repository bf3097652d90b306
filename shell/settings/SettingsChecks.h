#pragma once

#include "shell/settings/GameSettings.h"
#include "shell/settings/MergeSettings.h"

#include <string>
#include <vector>

// What the settings files may hold, and which values the game can play with.
namespace game {

// The records with every member present, each at its code defaults: the
// fields a settings file may set.
GameSettings FullGameSettings();
MergeSettings FullMergeSettings();

// The values the game cannot play with, each a finished message naming the
// field and quoting its value (a negative duration, an empty range, a
// chance outside 0 to 1, no paid offline time, a price divided by zero...).
// A member the file leaves out is not checked: its code defaults hold.
std::vector<std::string> CheckGameSettings(const GameSettings& settings);
std::vector<std::string> CheckMergeSettings(const MergeSettings& settings);

// The checks of a duration, for the records of other folders: every part at
// least 0 and the whole span above 0 when `positive`.
void CheckDuration(std::vector<std::string>& problems, const std::string& field, const TimeData& value,
                   bool positive = false);

}  // namespace game
