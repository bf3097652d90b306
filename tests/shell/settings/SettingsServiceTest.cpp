/*
 * Runs the settings service inside a small engine scene and watches it from outside: a recorder
 * notes the volumes it sets, a subscription notes the language signals, and the save file on disk
 * shows what was stored. Start binds the fakes, creates the save service and then the settings
 * service, and steps one frame so that the saved game is loaded before a test looks at anything. A
 * test that needs an existing save must therefore write the file before it calls Start. Two plain
 * tests cover how a system locale becomes a language code.
 */
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "app/GameSignals.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/SettingsService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDataFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Answers with the code given by the test, so the results do not depend on the language of the
// machine.
class FixedSystemLanguage final : public ISystemLanguage {
public:
    explicit FixedSystemLanguage(std::string code) : code_(std::move(code)) {}
    std::string Code() const override { return code_; }

private:
    std::string code_;
};

// Records every volume the service sets.
class RecordingVolumes final : public IVolumeControl {
public:
    // std::to_string writes a float with six decimals, so 0.25 is recorded as "music 0.250000";
    // the tests compare these exact texts and their order.
    void SetGlobalVolume(float volume) override { calls.push_back("global " + std::to_string(volume)); }
    void SetMusicVolume(float volume) override { calls.push_back("music " + std::to_string(volume)); }
    void SetSoundsVolume(float volume) override { calls.push_back("sounds " + std::to_string(volume)); }
    std::vector<std::string> calls;
};

// A game scene with the save and settings services, in a folder of its own.
class SettingsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeclareGameSignals(bus);
        languageSignals = bus.Subscribe<LanguageChangedSignal>(
            [this](const LanguageChangedSignal& signal) { fired.push_back(signal.Language()); });
    }
    // The engine goes first, while the clock, bus and volumes bound into its scene still exist.
    void TearDown() override { gameEngine.reset(); }

    // Builds the scene and runs its first frame, which loads the saved game.
    SettingsService& Start(const std::string& systemLanguage = "en") {
        language = std::make_unique<FixedSystemLanguage>(systemLanguage);
        gameEngine = std::make_unique<engine::Engine>();
        gameEngine->Scenes().Register(
            0, engine::SceneDefinition{"Game",
                                       [this](engine::di::Container& container, engine::Scene&) {
                                           container.BindInstance<engine::IClock>(clock);
                                           container.BindInstance<engine::SignalBus>(bus);
                                           container.BindInstance<IVolumeControl>(volumes);
                                           container.BindInstance<ISystemLanguage>(*language);
                                       },
                                       {[this](engine::Scene& scene) {
                                           save = &scene.Create<SaveDataService>();
                                           scene.Container().BindInstance<SaveDataService>(*save);
                                           settings = &scene.Create<SettingsService>();
                                       }}});
        gameEngine->Scenes().LoadScene(0);
        gameEngine->Step(1.0 / 60.0);
        return *settings;
    }

    void Step() { gameEngine->Step(1.0 / 60.0); }

    // Binary mode keeps the line breaks as they are on disk, since a test searches for text that
    // spans lines. A missing file gives an empty string.
    std::string MainFile() const {
        std::ifstream in(folder / "saves.json", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing::TempDataFolder dataFolder{"poppet-settings"};
    // Refers into dataFolder, so it has to be declared after it.
    const fs::path& folder = dataFolder.Path();
    engine::ManualClock clock;
    engine::SignalBus bus;
    engine::Connection languageSignals;
    std::vector<std::string> fired;
    RecordingVolumes volumes;
    std::unique_ptr<FixedSystemLanguage> language;
    std::unique_ptr<engine::Engine> gameEngine;
    SaveDataService* save = nullptr;
    SettingsService* settings = nullptr;
};

TEST(DefaultLanguage, RussianSystemsStartInRussianAndAllOthersInEnglish) {
    // "ru" counts in either case and with a locale suffix, but "rus" does not, so a test of the
    // first two letters would be too little.
    const struct {
        const char* system;
        const char* expected;
    } cases[] = {{"ru", "Ru"}, {"RU", "Ru"}, {"ru_RU.UTF-8", "Ru"}, {"en", "En"},
                 {"de", "En"}, {"rus", "En"}, {"", "En"}};
    for (const auto& c : cases) EXPECT_EQ(DefaultLanguageFor(c.system), c.expected) << c.system;
}

TEST(DefaultLanguage, TheLocaleNameGivesTheLanguageCode) {
    // The code ends at the first _, -, @ or dot. C and POSIX name no language and give an empty
    // code, which DefaultLanguageFor turns into English.
    EXPECT_EQ(LanguageCodeOfLocale("ru_RU.UTF-8"), "ru");
    EXPECT_EQ(LanguageCodeOfLocale("de-AT"), "de");
    EXPECT_EQ(LanguageCodeOfLocale("sr@latin"), "sr");
    EXPECT_EQ(LanguageCodeOfLocale("C.UTF-8"), "");
    EXPECT_EQ(LanguageCodeOfLocale("POSIX"), "");
}

TEST_F(SettingsServiceTest, AFirstStartTakesTheSystemLanguageAndFullVolumes) {
    for (const auto& [system, expected] : {std::pair{"ru", "Ru"}, std::pair{"fr", "En"}}) {
        SettingsService& service = Start(system);
        EXPECT_EQ(service.GetCurrentLanguage(), expected);
        EXPECT_EQ(service.GetData().globalVolume, 1.0f);
        EXPECT_EQ(service.GetData().soundVolume, 1.0f);
        EXPECT_EQ(service.GetData().musicVolume, 1.0f);
        EXPECT_EQ(volumes.calls, (std::vector<std::string>{"global 1.000000", "music 1.000000", "sounds 1.000000"}));
        // Both starts share one recorder, so the calls of the first must not count for the second.
        volumes.calls.clear();
    }
    EXPECT_TRUE(fired.empty()) << "loading announces no language change";
}

TEST_F(SettingsServiceTest, ChangesAreAppliedAnnouncedAndSavedWithTheMainSave) {
    SettingsService& service = Start("en");
    volumes.calls.clear();
    int changes = 0;
    engine::Connection counted = service.SettingsChanged.Subscribe([&] { ++changes; });

    service.Data().musicVolume = 0.25f;
    // The record passed in is the service's own, already edited in place, so the call must work
    // when source and target are the same object.
    service.ChangeSettings(service.Data(), false);
    EXPECT_TRUE(fired.empty()) << "a slider does not change the language";
    EXPECT_EQ(volumes.calls, (std::vector<std::string>{"global 1.000000", "music 0.250000", "sounds 1.000000"}));

    SettingsData picked = service.GetData();
    picked.language = "Ru";
    // The true flag announces the language; SettingsChanged fires for both calls, hence one signal
    // but two changes.
    service.ChangeSettings(picked, true);
    EXPECT_EQ(fired, (std::vector<std::string>{"Ru"}));
    EXPECT_EQ(service.GetCurrentLanguage(), "Ru");
    EXPECT_EQ(changes, 2);

    // The changed settings are in the file once the next frame has run.
    Step();
    const std::string text = MainFile();
    EXPECT_NE(text.find("    \"settingsData\": {\n        \"globalVolume\": 1.0,\n        \"soundVolume\": 1.0,\n"
                        "        \"musicVolume\": 0.25,\n        \"language\": \"Ru\"\n    },"),
              std::string::npos)
        << text;
}

TEST_F(SettingsServiceTest, SavedSettingsWinOverTheSystemLanguage) {
    {
        // The block closes the stream, so the text is on disk before Start reads it.
        std::ofstream out(folder / "saves.json", std::ios::binary);
        out << R"({"IsNewSaveDataFormat": true, "saveTimestamp": 1,
                   "settingsData": {"globalVolume": 0.5, "soundVolume": 3.0, "musicVolume": -1.0, "language": "Xx"}})";
    }
    // Opened before Start, because the warnings come while the save is loaded.
    engine::log::Capture capture;
    SettingsService& service = Start("ru");
    EXPECT_EQ(service.GetCurrentLanguage(), "Xx") << "an unknown code stays until the player picks one";
    EXPECT_EQ(service.GetData().globalVolume, 0.5f);
    EXPECT_EQ(service.GetData().soundVolume, 1.0f) << "a volume above 1 is brought back to 1";
    EXPECT_EQ(service.GetData().musicVolume, 0.0f);
    // One warning per repaired volume, and one that the file was kept aside.
    EXPECT_EQ(capture.Warnings().size(), 3u);
}

}  // namespace
}  // namespace game
