/*
 * Loads the assets folder into one ShippedAssets record and gathers what went wrong in its report.
 * The worksheets come first, then the texts, the three settings files and last the daily deals,
 * whose check needs the game settings already read. A problem is logged and added to the report
 * while the load goes on, so one run collects the problems of several files. Whether the game may
 * start is then read from the report: a problem makes Ok() false, while an absent settings file is
 * just noted.
 */
#include "app/ShippedAssets.h"

#include "data/tables/core/Worksheet.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "shell/settings/SettingsChecks.h"
#include "shell/settings/SettingsFile.h"

#include <system_error>

namespace app {
namespace {

// Reads one settings file into its record and checks its values. An absent
// file leaves the record at its code defaults, with a warning.
template <class T>
void LoadSettingsFile(const std::filesystem::path& file, T& record, const T& shape,
                      std::vector<std::string> (*check)(const T&), std::string_view recordName,
                      AssetsLoadReport& report) {
    game::SettingsFileRead read = game::ReadSettingsFile(file, record, shape);
    if (read.state == game::SettingsFileRead::State::Absent) {
        engine::log::Warning("The settings file \"" + file.string() + "\" is absent; " + std::string(recordName) +
                             " keeps its code defaults");
        report.absentSettings.push_back(file.string());
        // Returning here keeps an absent file out of the problems, so Ok() can still be true.
        return;
    }
    std::vector<std::string> problems = std::move(read.problems);
    // The values are checked just when the read ended as Loaded; otherwise the read's own problems
    // are reported alone. The check's messages get the file's path put in front.
    if (read.state == game::SettingsFileRead::State::Loaded) {
        for (std::string& problem : check(record)) problems.push_back(file.string() + ": " + std::move(problem));
    }
    for (std::string& problem : problems) {
        engine::log::Error(problem);
        report.problems.push_back(std::move(problem));
    }
}

void LoadTexts(const std::filesystem::path& folder, game::LocalizationDatabase& localization,
               AssetsLoadReport& report) {
    const std::filesystem::path file = folder / "worksheets" / "localization" / "Data.csv";
    const std::optional<std::string> text = engine::io::ReadAllText(file);
    std::string error;
    std::optional<game::Worksheet> sheet =
        text ? game::Worksheet::FromCsv(*text, file.filename().string(), localization.KeyColumn(), &error)
             : std::nullopt;
    std::string problem;
    if (!sheet) {
        // When the file itself could not be read, error is still empty and the message ends
        // without the bracketed reason.
        problem = file.string() + ": the texts cannot be read" + (error.empty() ? "" : " (" + error + ")");
    } else if (!localization.UpdateDatabase(*sheet)) {
        problem = file.string() + ": " + localization.LastError();
    }
    if (problem.empty()) return;
    engine::log::Error(problem);
    report.problems.push_back(std::move(problem));
}

}  // namespace

std::string AssetsLoadReport::FailureLine() const {
    if (problems.empty()) return {};
    // With three problems the line holds the first one and "(and 2 more; ...)"; with a single one
    // nothing follows the message.
    std::string line = "the game data cannot be used: " + problems.front();
    if (problems.size() > 1) {
        line += " (and " + std::to_string(problems.size() - 1) + " more; poppet_validate lists them all)";
    }
    return line;
}

void LoadDailyDealsFile(const std::filesystem::path& folder, const game::GameSettings& gameSettings,
                        game::DailyDealsCatalogue& catalogue, AssetsLoadReport& report) {
    const std::filesystem::path file = folder / "config" / kDailyDealsFile;
    // The shape gets one deal, and one slot holding one chance pair, so that these lists have an
    // element in them when the reader receives it.
    game::DailyDealsCatalogue shape;
    shape.deals.emplace_back();
    shape.slots.emplace_back().dealsConfig.dealChancePairs.emplace_back();
    game::SettingsFileRead read = game::ReadSettingsFile(file, catalogue, shape);
    std::vector<std::string> problems = std::move(read.problems);
    // Unlike the other settings files, an absent one is a problem here and stops the start.
    if (read.state == game::SettingsFileRead::State::Absent) {
        problems.push_back(file.string() + ": the daily deals file is missing");
    } else if (read.state == game::SettingsFileRead::State::Loaded) {
        // Unset daily deals settings fall back to the count of a default record, so the check
        // still has a number to compare with.
        const int dealsCount = gameSettings.dailyDealsSettings ? gameSettings.dailyDealsSettings->dealsCount
                                                               : game::DailyDealsSettings{}.dealsCount;
        for (std::string& problem : game::CheckDailyDealsCatalogue(catalogue, dealsCount)) {
            problems.push_back(file.string() + ": " + std::move(problem));
        }
    }
    for (std::string& problem : problems) {
        engine::log::Error(problem);
        report.problems.push_back(std::move(problem));
    }
}

AssetsLoadReport LoadSettingsFiles(const std::filesystem::path& folder, game::GameSettings& gameSettings,
                                   game::MergeSettings& mergeSettings, game::EnergyServiceSettings& energySettings) {
    AssetsLoadReport report;
    report.folder = folder;
    const std::filesystem::path config = folder / "config";
    LoadSettingsFile(config / kGameSettingsFile, gameSettings, game::FullGameSettings(), &game::CheckGameSettings,
                     "GameSettings", report);
    LoadSettingsFile(config / kMergeSettingsFile, mergeSettings, game::FullMergeSettings(), &game::CheckMergeSettings,
                     "MergeSettings", report);
    LoadSettingsFile(config / kEnergySettingsFile, energySettings, game::EnergyServiceSettings{},
                     &game::CheckEnergyServiceSettings, "EnergyServiceSettings", report);
    return report;
}

const AssetsLoadReport& LoadShippedAssets(const std::filesystem::path& folder, ShippedAssets& into) {
    AssetsLoadReport& report = into.report;
    // Starts from an empty report, so a second load into the same record keeps no messages of the
    // first.
    report = AssetsLoadReport{};
    report.folder = folder;
    std::error_code error;
    // The overload with an error code does not throw: a folder that cannot be queried gives false
    // and is reported as missing.
    if (!std::filesystem::is_directory(folder, error)) {
        const std::string problem = folder.string() + ": the assets folder does not exist";
        engine::log::Error(problem);
        report.problems.push_back(problem);
        return report;
    }
    const game::GameDataReport data = game::LoadGameData(into.data, folder);
    // This assignment replaces the whole list, so it has to stay ahead of the loads below, which
    // append to it.
    report.problems = data.problems;
    LoadTexts(folder, into.localization, report);
    // Fills the game settings before LoadDailyDealsFile reads the deals count from them. It
    // returns a report of its own, which is merged into this one.
    AssetsLoadReport settings = LoadSettingsFiles(folder, into.gameSettings, into.mergeSettings, into.energySettings);
    for (std::string& problem : settings.problems) report.problems.push_back(std::move(problem));
    report.absentSettings = std::move(settings.absentSettings);
    LoadDailyDealsFile(folder, into.gameSettings, into.dailyDeals, report);
    return report;
}

std::shared_ptr<ShippedAssets> LoadShippedAssetsAtStart(const std::filesystem::path& folder,
                                                        std::vector<engine::log::Entry>& messages) {
    auto assets = std::make_shared<ShippedAssets>();
    // The capture is made before the load, so that it is there to take the messages the silent
    // console does not print.
    engine::log::Capture capture;
    engine::log::SetConsoleOutput(false);
    LoadShippedAssets(folder, *assets);
    engine::log::SetConsoleOutput(true);
    messages = capture.Entries();
    return assets;
}

}  // namespace app
