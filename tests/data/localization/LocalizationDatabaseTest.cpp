/*
 * Loads small worksheets into a LocalizationDatabase and checks which text a key gives for the
 * current language, and what stands in when the key, the language or the text is missing. The
 * database asks its language source at lookup, so the tests switch language by changing the fake
 * source, without loading again. Log captures matter as much as the returned texts, since a
 * fallback is reported as a warning and a missing text as an error. The last tests take the table
 * through its stored form and through the CSV import.
 */
#include "data/localization/LocalizationDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/core/TableImport.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace game {
namespace {

using engine::log::Level;
using Rows = std::vector<std::vector<std::string>>;

struct FakeLanguage final : ILanguageSource {
    std::string language = "Ru";
    std::string GetCurrentLanguage() const override { return language; }
};

// The rows are taken by value, so passing kRows copies it and the next test finds it unchanged.
Worksheet Sheet(Rows rows) { return Worksheet("Data.csv", std::move(rows), "Key"); }

// Each row sets up one case: a blank Ru cell with an En text, a text in Default alone, a text in
// Ru alone, and a row behind the "--" end mark that must not be read.
const Rows kRows = {
    {"Key", "Default", "Ru", "En"},
    {"Hello", "", "Привет", "Hello"},
    {"Spaced", "", "   ", " Hi there "},
    {"Logo", "POPPET", "", ""},
    {"OnlyRu", "", "Только", ""},
    {"--", "", "", ""},
    {"After", "", "После", "After"},
};

class LocalizationDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a table
        // that didn't load.
        ASSERT_TRUE(database.UpdateDatabase(Sheet(kRows)));
        database.Construct(&settings);
    }

    std::string Text(std::string_view key) const { return database.GetTextInCurrentLocale(key); }

    // Declared before the database, which is given its address, so that it is destroyed after it.
    FakeLanguage settings;
    LocalizationDatabase database;
};

TEST_F(LocalizationDatabaseTest, TextsFollowTheCurrentLanguage) {
    // Default is a column of the sheet but doesn't count as a language.
    EXPECT_EQ(database.GetLanguagesList(), (std::vector<std::string>{"Ru", "En"}));
    EXPECT_EQ(Text("Hello"), "Привет");
    EXPECT_EQ(Text("Logo"), "POPPET") << "the Default column serves every language";
    EXPECT_FALSE(database.IsContainsField("After")) << "\"--\" ends the table";

    settings.language = "En";
    EXPECT_EQ(Text("Hello"), "Hello");
    EXPECT_EQ(Text("Spaced"), " Hi there ") << "texts keep their blanks";
    // The language is named in the call, so the Ru text comes back although En is current.
    EXPECT_EQ(database.GetLocalizeText("Hello", "Ru"), "Привет");

    // Adding to the returned list must not add a language to the database.
    std::vector<std::string> copy = database.GetLanguagesList();
    copy.push_back("De");
    EXPECT_EQ(database.GetLanguagesList().size(), 2u);
}

TEST_F(LocalizationDatabaseTest, MissingKeyShowsNullWithAnError) {
    engine::log::Capture capture;
    EXPECT_EQ(Text("Nope"), "NULL");
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"LocalizationDatabase is not contains (Nope)"}));
    EXPECT_EQ(database.GetLocalizeText("Nope", "En"), "NULL");
    // Misses are logged on each lookup, with no once-only rule as for an unknown language.
    EXPECT_EQ(capture.Errors().size(), 2u);
}

TEST_F(LocalizationDatabaseTest, LanguageTheTableLacksFallsBackToTheDefaultLanguage) {
    settings.language = "De";
    // The capture starts before the first lookup in "De", because that is the one that warns; the
    // two lookups after it stay quiet.
    engine::log::Capture capture;
    EXPECT_EQ(database.CurrentLanguage(), "En");
    EXPECT_EQ(Text("Hello"), "Hello");
    EXPECT_EQ(Text("Hello"), "Hello");
    EXPECT_EQ(capture.Warnings().size(), 1u) << "warned once";
    EXPECT_TRUE(capture.Contains(Level::Warning, "\"De\""));
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(LocalizationDatabaseTest, RowWithoutTheLanguageFallsBackOrShowsNull) {
    engine::log::Capture capture;
    EXPECT_EQ(Text("Spaced"), " Hi there ") << "a blank cell adds no text; the En text stands in";
    EXPECT_TRUE(capture.Contains(Level::Warning, "(Spaced)"));

    // En is the fallback language itself, so a key without an En text has nowhere left to go. The
    // Ru text is not offered instead.
    settings.language = "En";
    EXPECT_EQ(Text("OnlyRu"), "NULL");
    EXPECT_TRUE(capture.Contains(Level::Error, "(OnlyRu)"));
}

TEST_F(LocalizationDatabaseTest, FirstTextWinsForRepeatedColumnsAndKeys) {
    // Loading again replaces the fixture's table. For "Dup" in Ru, "A" beats both the second Ru
    // column ("X") and the later row ("B"); En had no text yet, so the later row supplies "C".
    ASSERT_TRUE(database.UpdateDatabase(Sheet({
        {"Key", "Ru", "Ru", "En"},
        {"Dup", "A", "X", ""},
        {"Other", "O", "", "O"},
        {"Dup", "B", "", "C"},
    })));
    EXPECT_EQ(database.GetData().size(), 2u) << "the rows of one key merge";
    EXPECT_EQ(database.GetLocalizeText("Dup", "Ru"), "A");
    EXPECT_EQ(database.GetLocalizeText("Dup", "En"), "C");
}

TEST_F(LocalizationDatabaseTest, StoredFormReadsBackTheSameTable) {
    const engine::json::Json stored = database.ToStoredJson();
    // These member names are the stored format, so renaming them would break reading tables stored
    // earlier.
    EXPECT_EQ(stored.at("languageList"), engine::json::Json({"Ru", "En"}));
    EXPECT_EQ(stored.at("localizeSave").size(), database.LocalizeSave().size());
    EXPECT_EQ(database.LocalizeSave().front().fieldName, "Hello");

    LocalizationDatabase restored;
    restored.Construct(&settings);
    ASSERT_TRUE(restored.FromStoredJson(stored));
    EXPECT_EQ(restored.GetLanguagesList(), database.GetLanguagesList());
    for (const char* key : {"Hello", "Logo", "OnlyRu"}) EXPECT_EQ(restored.GetTextInCurrentLocale(key), Text(key));

    engine::log::Capture capture;
    // An array is not the stored form. It must be refused before anything is replaced, which the
    // lookup below confirms on the table restored earlier.
    EXPECT_FALSE(restored.FromStoredJson(engine::json::Json::array()));
    EXPECT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(restored.GetTextInCurrentLocale("Hello"), "Привет") << "a bad stored form changes nothing";
}

TEST(LocalizationImportTest, WorksheetFilesImportThroughTheTableFramework) {
    FakeLanguage settings;
    LocalizationDatabase database;
    database.Construct(&settings);
    std::vector<std::string> problems;
    // The quotes keep the comma inside one cell; without them the Ru text would split and push the
    // En text a column on.
    const char* csv = "Key,Ru,En\nPlay,\"Играть, сейчас\",Play\n--,,\n";
    ASSERT_TRUE(ImportWorksheetText(database, csv, "Data.csv", &problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(database.GetTextInCurrentLocale("Play"), "Играть, сейчас");

    // The shipped worksheet, once there is one, imports without problems and holds both languages.
    const std::string shipped = std::string(POPPET_SOURCE_DIR) + "/assets/worksheets/" +
                                database.AssociatedWorksheet() + ".csv";
    // Without the file this part is passed over and the test still succeeds.
    if (engine::io::Exists(shipped)) {
        LocalizationDatabase game;
        EXPECT_TRUE(ImportWorksheetFile(game, shipped, &problems)) << problems.front();
        const std::vector<std::string> languages = game.GetLanguagesList();
        for (const char* language : {"Ru", "En"}) {
            EXPECT_NE(std::find(languages.begin(), languages.end(), language), languages.end()) << language;
        }
    }
}

}  // namespace
}  // namespace game
