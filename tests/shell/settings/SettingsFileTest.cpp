/*
 * Writes small JSON files into temporary folders, reads them into a settings record and compares
 * the state, the problem texts and the record itself with what is expected. The first two tests
 * cover reading: a good file changes the fields it names, and an absent or bad one changes
 * nothing. The third skips files and gives records straight to the checks, which answer with one
 * sentence per unusable value and with an empty list when there is nothing to report.
 */
#include "shell/settings/SettingsFile.h"

#include "engine/time/Ticks.h"
#include "shell/settings/SettingsChecks.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;
using State = SettingsFileRead::State;

TEST(SettingsFile, ReadsTheFieldsItHoldsAndKeepsTheCodeDefaultsOfTheRest) {
    TempFolder folder;
    // The content starts with the three bytes of a UTF-8 byte order mark, so the reader has to
    // skip them before it parses the object.
    WriteFile(folder / "merge_settings.json",
              "\xEF\xBB\xBF" R"({"offlineTimeIncome": {"max": {"hours": 8}}, "unitShopUnlockShift": 7})");
    MergeSettings settings;
    const SettingsFileRead read = ReadSettingsFile(folder / "merge_settings.json", settings, FullMergeSettings());
    EXPECT_EQ(read.state, State::Loaded);
    EXPECT_TRUE(read.problems.empty());
    ASSERT_TRUE(settings.offlineTimeIncome.has_value());
    EXPECT_EQ(settings.offlineTimeIncome->max.Value(), 8 * engine::TicksPerHour);
    EXPECT_EQ(settings.unitShopUnlockShift, 7);
    // The file does not name this field, so 15 must come from the default-constructed record.
    EXPECT_EQ(settings.priceCrystalLastUnit, 15);
    EXPECT_TRUE(CheckMergeSettings(settings).empty());
}

TEST(SettingsFile, AnUnusableFileLeavesTheRecordAsItWas) {
    struct Case {
        const char* content;  // null: no file at all
        State state;
        const char* problem;  // in the first problem, after the file's name
    };
    // The last two cases put a valid unitShopUnlockShift of 7 before the faulty member. A reader
    // that wrote fields as it went would leave 7 behind, while the check below expects the default
    // 5.
    const Case cases[] = {
        {nullptr, State::Absent, nullptr},
        {"", State::Invalid, "the settings file is not a JSON object"},
        {"[1, 2]", State::Invalid, "the settings file is not a JSON object"},
        {R"({"unitShopUnlockShift": 7, "priceCrystalLastUnit": "many"})", State::Invalid,
         "JSON value \"MergeSettings.priceCrystalLastUnit\" holds \"many\""},
        {R"({"unitShopUnlockShift": 7, "offlineTimeIncome": {"maximum": {"hours": 8}}})", State::Invalid,
         "\"offlineTimeIncome.maximum\" is not a setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content != nullptr ? c.content : "(no file)");
        TempFolder folder;
        const std::filesystem::path file = folder / "merge_settings.json";
        if (c.content != nullptr) WriteFile(file, c.content);
        MergeSettings settings;
        engine::log::Capture quiet;
        const SettingsFileRead read = ReadSettingsFile(file, settings, FullMergeSettings());
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(settings.unitShopUnlockShift, 5) << "the record is untouched";
        if (c.problem == nullptr) {
            EXPECT_TRUE(read.problems.empty());
        } else {
            // An assertion, because front() on an empty vector is undefined.
            ASSERT_FALSE(read.problems.empty());
            EXPECT_TRUE(read.problems.front().starts_with(file.string() + ": " + c.problem)) << read.problems.front();
        }
    }
}

TEST(SettingsChecks, NameTheValuesTheGameCannotPlayWith) {
    MergeSettings merge = FullMergeSettings();
    // The whole list is compared, so both the wording and the order of the problems count.
    EXPECT_EQ(CheckMergeSettings(merge),
              (std::vector<std::string>{
                  "\"MergeSettings.offlineTimeIncome.max\" is 0 d 0 h 0 min 0 s, no time at all",
                  "\"MergeSettings.boosterOfferSettings.offerSpawnTime\" is 0 d 0 h 0 min 0 s, no time at all",
                  "\"MergeSettings.boosterOfferSettings.offerAcceptTime\" is 0 d 0 h 0 min 0 s, no time at all"}))
        << "the code defaults leave these to the settings file";
    merge.offlineTimeIncome->max = TimeData(0, 8, 0, 0);
    merge.boosterOfferSettings->offerSpawnTime = TimeData(0, 0, 15, 0);
    merge.boosterOfferSettings->offerAcceptTime = TimeData(0, 0, 2, 0);
    EXPECT_TRUE(CheckMergeSettings(merge).empty());
    // With the three times filled in, these two values are the only faults left. 1.5 has an exact
    // float value, so it prints without stray digits.
    merge.boxDropChance->specialBox = 1.5f;
    merge.dividersForCrystalPrice = {};
    EXPECT_EQ(CheckMergeSettings(merge),
              (std::vector<std::string>{"\"MergeSettings.boxDropChance.specialBox\" is 1.5, outside 0 to 1",
                                        "\"MergeSettings.dividersForCrystalPrice\" is empty, no divider at all"}));

    GameSettings game = FullGameSettings();
    game.dailyDealsSettings->dealsResetDelayTime = TimeData(1, 0, 0, 0);
    EXPECT_TRUE(CheckGameSettings(game).empty());
    game.metaSettings->maxPrayPoints = 5;
    EXPECT_EQ(CheckGameSettings(game),
              (std::vector<std::string>{"\"GameSettings.metaSettings.maxPrayPoints\" is 5, below 10"}));
}

}  // namespace
}  // namespace game
