#pragma once

#include "activities/dailydeals/DailyDealConfig.h"
#include "data/assets/GameData.h"
#include "data/localization/LocalizationDatabase.h"
#include "economy/energy/EnergyServiceSettings.h"
#include "engine/log/Log.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/MergeSettings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The settings files of the assets folder, each one record: "config/<name>".
inline constexpr std::string_view kGameSettingsFile = "game_settings.json";
inline constexpr std::string_view kMergeSettingsFile = "merge_settings.json";
inline constexpr std::string_view kEnergySettingsFile = "energy_settings.json";
// The shop's daily deals and their slots.
inline constexpr std::string_view kDailyDealsFile = "daily_deals.json";

// What a load of the assets found.
struct AssetsLoadReport {
    std::filesystem::path folder;
    // What keeps the game from starting, each a finished message naming the
    // file: a worksheet that is missing or fails its import, a text table
    // that cannot be read, a settings file that is unreadable or invalid.
    std::vector<std::string> problems;
    // The settings files that are absent (their records keep their code
    // defaults, with a warning).
    std::vector<std::string> absentSettings;

    bool Ok() const { return problems.empty(); }
    // The one line the game stops with: the first problem, and how many more.
    std::string FailureLine() const;
};

// Everything the game reads from its assets folder once, at start: the
// worksheets (tables and registries), the texts and the settings files, with
// what their load found.
struct ShippedAssets {
    ShippedAssets() = default;
    ShippedAssets(const ShippedAssets&) = delete;
    ShippedAssets& operator=(const ShippedAssets&) = delete;

    game::GameData data;
    game::LocalizationDatabase localization;
    game::GameSettings gameSettings;
    game::MergeSettings mergeSettings;
    game::EnergyServiceSettings energySettings;
    game::DailyDealsCatalogue dailyDeals;
    AssetsLoadReport report;
};

// Loads every asset of the folder into `into` (and its report). Problems are logged as they
// are found; an absent settings file is warned about.
const AssetsLoadReport& LoadShippedAssets(const std::filesystem::path& folder, ShippedAssets& into);

// The load at the application's start: the same, with the console silent
// while it runs (and on again afterwards), so that damaged data prints
// nothing but the one line the application stops with. What the load
// logged is kept in `messages`, for the application to log once it starts.
std::shared_ptr<ShippedAssets> LoadShippedAssetsAtStart(const std::filesystem::path& folder,
                                                        std::vector<engine::log::Entry>& messages);

// Only the settings files of the folder, into the three records.
AssetsLoadReport LoadSettingsFiles(const std::filesystem::path& folder, game::GameSettings& gameSettings,
                                   game::MergeSettings& mergeSettings, game::EnergyServiceSettings& energySettings);

// The daily deals file of the folder ("config/daily_deals.json") into the
// catalogue, checked against the slot count of the game settings. The file
// must be there: a game without deals would show an empty shop tab.
void LoadDailyDealsFile(const std::filesystem::path& folder, const game::GameSettings& gameSettings,
                        game::DailyDealsCatalogue& catalogue, AssetsLoadReport& report);

}  // namespace app
