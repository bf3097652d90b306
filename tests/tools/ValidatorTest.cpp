/*
 * Runs the data validator over the shipped assets and over temporary copies with one file broken,
 * and compares the issues it returns with full expected texts. Each broken case builds its own
 * folder, copies the whole assets tree there, changes one file and looks for an issue that begins
 * with that folder's path. Worksheet cases go through ValidateGameData, settings cases through
 * CheckSettingsFiles, both given the assets root. A broken case asks only that its issue is
 * present, so further issues caused by the same change do not fail it.
 */
#include "tools/validator/GameDataValidator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

std::filesystem::path ShippedAssets() { return std::filesystem::path(POPPET_SOURCE_DIR) / "assets"; }

TEST(Validator, PassesOnTheShippedData) {
    engine::log::Capture quiet;
    const ValidationReport report = ValidateGameData(ShippedAssets());
    // Each issue becomes a failure of its own, so one run shows every fault in the data at once.
    for (const std::string& issue : report.issues) ADD_FAILURE() << issue;
    // The exact count keeps the test from passing when fewer sheets are read than expected. It has
    // to be changed along with the set of sheets the validator counts.
    EXPECT_EQ(report.worksheetCount, 29);
}

// A copy of the shipped assets with one worksheet replaced by a broken fixture.
struct BrokenCase {
    const char* worksheet;  // relative to "<assets>/worksheets"
    const char* fixture;    // in this test folder's data
    // May name another sheet than the replaced one: the broken registries/UnitTemplates.csv is
    // reported against registries/Sprites.csv.
    const char* message;    // after "<assets>/worksheets/"
};

TEST(Validator, NamesTheFileCellAndReasonOfABrokenFixture) {
    const BrokenCase cases[] = {
        {"MergeChains.csv", "MergeChains.csv",
         "MergeChains.csv: C2 (Nodes): the node \"Doll-99\" is not a row of MergeNodes"},
        {"registries/UnitTemplates.csv", "UnitTemplates.csv",
         "registries/Sprites.csv: the sprite \"doll.99\" is named by a registry but is not in the catalogue"},
        {"MetaCharacterLevels.csv", "MetaCharacterLevels.csv",
         "MetaCharacterLevels.csv: D1 (Lilith): the column \"Lilith\" is not a god of Meta"},
        {"localization/Data.csv", "Data.csv",
         "localization/Data.csv: the key \"Doll-01Name\" is missing (the name of a doll)"},
        {"TableItems.csv", "TableItems.csv", "TableItems.csv: C2 (UpgradePrice): a price is not a whole number"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.worksheet);
        // Made anew in each pass and deleted at its end, so one case's broken sheet cannot show up
        // in the next.
        engine::io::testing::TempFolder folder;
        // The target folder already exists, so the contents of the assets folder are copied into
        // it, and "worksheets" lands directly under the temporary folder.
        std::filesystem::copy(ShippedAssets(), folder.Path(), std::filesystem::copy_options::recursive);
        // The copy already holds a sheet of this name; without overwrite_existing copy_file would
        // throw.
        std::filesystem::copy_file(std::filesystem::path(POPPET_TEST_DATA_DIR) / c.fixture,
                                   folder / "worksheets" / c.worksheet,
                                   std::filesystem::copy_options::overwrite_existing);
        engine::log::Capture quiet;
        const ValidationReport report = ValidateGameData(folder.Path());
        // For the last case this gives "<folder>/worksheets/TableItems.csv: C2 (UpgradePrice): a
        // price is not a whole number", which an issue must equal in full.
        const std::string expected = (folder / "worksheets").string() + "/" + c.message;
        EXPECT_NE(std::find(report.issues.begin(), report.issues.end(), expected), report.issues.end())
            << "expected: " << expected
            << "\nfirst issue: " << (report.issues.empty() ? "none" : report.issues.front());
    }
}

// An empty folder must come back as a report with issues, not as an exception. One sheet,
// MergeChains.csv, is looked up by its full text.
TEST(Validator, ReportsMissingWorksheets) {
    engine::io::testing::TempFolder folder;
    engine::log::Capture quiet;
    const ValidationReport report = ValidateGameData(folder.Path());
    EXPECT_FALSE(report.Ok());
    const std::string expected =
        (folder / "worksheets" / "MergeChains.csv").string() + ": the worksheet file is missing or unreadable";
    EXPECT_NE(std::find(report.issues.begin(), report.issues.end(), expected), report.issues.end());
}

// A copy of the shipped assets with one settings file replaced (or removed,
// when `content` is null).
struct SettingsCase {
    const char* file;     // in "<assets>/config"
    const char* content;  // the file's new text, or null to remove it
    const char* message;  // after "<assets>/config/<file>: "
};

TEST(Validator, NamesTheSettingsFileAndFieldThatTheGameCannotPlayWith) {
    // With both additional levels at 2 the expected bound is 3, so the maximum has to lie above
    // the minimum.
    const SettingsCase cases[] = {
        {"merge_settings.json", R"({"offlineTimeIncome": {"max": {"hours": "eight"}}})",
         "JSON value \"MergeSettings.offlineTimeIncome.max.hours\" holds \"eight\" where a whole number belongs"},
        {"merge_settings.json", R"({"offlineTimeIncome": {"max": {"hours": 0}}})",
         "\"MergeSettings.offlineTimeIncome.max\" is 0 d 0 h 0 min 0 s, no time at all"},
        {"merge_settings.json", R"({"dividersForCrystalPrice": [1, 0]})",
         "\"MergeSettings.dividersForCrystalPrice[1]\" is 0, below 1"},
        {"merge_settings.json", R"({"boxDropChance": {"minAdditionalLevel": 2, "maxAdditionalLevel": 2}})",
         "\"MergeSettings.boxDropChance.maxAdditionalLevel\" is 2, below 3"},
        {"energy_settings.json", R"({"SpanBetweenRegenerationPlayerEnergy": {"seconds": -5}})",
         "\"EnergyServiceSettings.SpanBetweenRegenerationPlayerEnergy\" is 0 d 0 h 0 min -5 s, a negative duration"},
        {"game_settings.json", R"({"evilSpiritSetings": {}})", "\"evilSpiritSetings\" is not a setting"},
        {"game_settings.json", "{\"metaSettings\": ", "the settings file is not a JSON object"},
        {"energy_settings.json", nullptr,
         "the settings file is missing; the game would play with the code defaults"},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + (c.content != nullptr ? c.content : "(removed)"));
        engine::io::testing::TempFolder folder;
        std::filesystem::copy(ShippedAssets(), folder.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path file = folder / "config" / c.file;
        if (c.content != nullptr) {
            // Replaces the whole file, so the case's one setting is all that it holds afterwards.
            engine::io::testing::WriteFile(file, c.content);
        } else {
            std::filesystem::remove(file);
        }
        engine::log::Capture quiet;
        const std::vector<std::string> issues = CheckSettingsFiles(folder.Path());
        const std::string expected = file.string() + ": " + c.message;
        // Compares only the beginning, unlike the worksheet cases, so an issue may go on after the
        // expected reason.
        EXPECT_NE(std::find_if(issues.begin(), issues.end(),
                               [&](const std::string& issue) { return issue.starts_with(expected); }),
                  issues.end())
            << "expected: " << expected << "\nfirst issue: " << (issues.empty() ? "none" : issues.front());
    }
}

}  // namespace
}  // namespace game
