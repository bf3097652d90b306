/*
 * Drives the settings window through its public calls and checks the effect on the settings
 * service, the language signal, the debug console and the save file. The fixture fills a project
 * container with the shared services, then loads a game scene at index 1 whose build step creates
 * the window services, the save and settings services and the popup; index 0 is an empty scene
 * that the reset returns to. The localization reads its language back from the settings service
 * through a small adapter, so a language picked in the popup also changes the names the popup
 * lists.
 */
#include "data/localization/ILanguageSource.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/tables/core/Worksheet.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "app/GameSignals.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/SettingsService.h"
#include "shell/settingswindow/SettingsPopup.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/CounterService.h"
#include "shell/windows/queue/PriorityQueueService.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The localization reads the settings' language.
struct SettingsLanguage final : game::ILanguageSource {
    game::SettingsService* settings = nullptr;
    // SetUp hands this object to the localization before a scene exists, so until Build sets the
    // pointer the answer is "En".
    std::string GetCurrentLanguage() const override { return settings != nullptr ? settings->GetCurrentLanguage() : "En"; }
};

class SettingsPopupTest : public testing::Test {
protected:
    void SetUp() override {
        engine::io::SetPersistentDataPath(folder.Path());
        game::DeclareGameSignals(bus);
        // The std::function<void()> type selects the overload without a signal argument; only the
        // count matters here.
        languageChanges = bus.Subscribe<game::LanguageChangedSignal>(std::function<void()>([this] { ++changes; }));
        // Each row names one language in both languages: key Ru reads Russian in the En column and
        // Русский in the Ru column.
        auto sheet = game::Worksheet::FromCsv("Key,En,Ru\nEn,English,Английский\nRu,Russian,Русский\n", "Data.csv", "Key");
        ASSERT_TRUE(localization.UpdateDatabase(*sheet));
        localization.Construct(&language);
        auto& c = engine.ProjectContainer();
        c.BindInstance(bus);
        c.BindInstance<engine::IClock>(clock);
        console = &engine.PersistentScene().Create<game::DebugLogManager>();
        c.BindInstance(*console);
        c.BindInstance(localization);
        engine.Scenes().Register(0, engine::SceneDefinition{"Initial", nullptr, {}});
        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, {[this](engine::Scene& scene) {
                                                                  Build(scene);
                                                              }}});
        engine.Scenes().LoadScene(1);
        engine.Step(0.0);
    }
    // The path is global, so it is cleared for whatever runs next in the process.
    void TearDown() override { engine::io::SetPersistentDataPath({}); }

    void Build(engine::Scene& scene) {
        auto& c = scene.Container();
        c.BindInstance(scene.Create<game::CounterService>());
        c.BindInstance(scene.Create<game::PriorityQueueService>());
        c.BindInstance(scene.Create<game::WindowManager>());
        c.BindInstance(scene.Create<game::SaveDataService>());
        settings = &scene.Create<game::SettingsService>();
        language.settings = settings;
        c.BindInstance(*settings);
        popup = &scene.Create<game::SettingsPopup>();
        auto& panel = scene.Create<engine::Object>("ResetConfirmation");
        popup->resetConfirmation = panel.GetHandle();
    }

    // Works only while the game scene is active; in the empty scene 0 the search would find
    // nothing to dereference.
    game::WindowManager& Manager() { return *engine.Scenes().ActiveScene()->FindObjectOfType<game::WindowManager>(); }

    // A folder of its own for each case: CTest runs the cases side by side.
    engine::io::testing::TempFolder folder{"poppet_settings_window"};
    engine::SignalBus bus;
    engine::Connection languageChanges;
    int changes = 0;
    engine::ManualClock clock;
    SettingsLanguage language;
    game::LocalizationDatabase localization;
    // Declared after the bus, clock and localization bound into it, so it is destroyed before
    // them. The member hides the namespace name only for plain use: in engine::Scene the name
    // before :: still finds the namespace.
    engine::Engine engine;
    game::DebugLogManager* console = nullptr;
    game::SettingsService* settings = nullptr;
    game::SettingsPopup* popup = nullptr;
};

TEST_F(SettingsPopupTest, EditsTheSettingsRecordInPlace) {
    settings->Data().language = "En";
    popup->Show();
    popup->Show();
    ASSERT_EQ(Manager().OpenedWindows().size(), 1u);
    EXPECT_EQ(popup->VersionText(), "0.1.0");
    ASSERT_EQ(popup->Languages().size(), 2u);
    EXPECT_EQ(popup->Languages()[1], (std::pair<std::string, std::string>{"Ru", "Russian"}));
    EXPECT_EQ(popup->SelectedLanguageIndex(), 0);

    popup->OnMusicVolumeChanged(0.25f);
    popup->OnGlobalVolumeChanged(7.0f);
    EXPECT_FLOAT_EQ(settings->GetData().musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(settings->GetData().globalVolume, 1.0f);
    EXPECT_EQ(changes, 0);  // a slider never changes the language

    // Only indexes 0 and 1 exist, so 5 changes nothing.
    popup->OnLanguageSelected(5);
    EXPECT_EQ(changes, 0);
    popup->OnLanguageSelected(1);
    EXPECT_EQ(settings->GetCurrentLanguage(), "Ru");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(popup->Languages()[1].second, "Русский");  // rebuilt in the new language
    EXPECT_EQ(popup->SelectedLanguageIndex(), 1);

    popup->CloseWindow();
    EXPECT_TRUE(Manager().OpenedWindows().empty());
}

TEST_F(SettingsPopupTest, ALanguageNotInTheTableSelectsTheFirstAndIsKept) {
    settings->Data().language = "De";
    popup->Show();
    // Index 0 is only what the list shows; the stored "De" is not overwritten.
    EXPECT_EQ(popup->SelectedLanguageIndex(), 0);
    EXPECT_EQ(settings->GetCurrentLanguage(), "De");
}

TEST_F(SettingsPopupTest, SixTapsWithinThreeSecondsSwitchTheConsole) {
    console->Hide();
    popup->Show();
    for (int i = 0; i < 5; ++i) popup->OnToggleDebug();
    // 32 frames of 0.1 s are 3.2 s, so the five taps lapse and the next one counts as the first.
    // Five more within half a second make six.
    engine.RunFrames(32, 0.1);  // more than three seconds
    popup->OnToggleDebug();
    EXPECT_FLOAT_EQ(popup->DebugButton().clickNum, 1.0f);
    EXPECT_FALSE(console->IsShown());
    for (int i = 0; i < 5; ++i) {
        engine.Step(0.1);
        popup->OnToggleDebug();
    }
    EXPECT_TRUE(console->IsShown());
    EXPECT_FALSE(popup->DebugButton().IsTimerEnabled());
    // After the switch a single tap is enough to hide the console again.
    popup->OnToggleDebug();
    EXPECT_FALSE(console->IsShown());
    popup->SwitchConsole();
    EXPECT_TRUE(console->IsShown());
}

TEST_F(SettingsPopupTest, TheResetAsksFirstThenStartsOverThroughTheLoadingScreen) {
    const auto save = game::SaveFilePath("saves");
    ASSERT_TRUE(engine::io::AtomicWrite(save, "{}"));
    popup->Show();
    popup->RequestResetSave();
    EXPECT_TRUE(popup->resetConfirmation->ActiveSelf());
    popup->CancelResetSave();
    EXPECT_FALSE(popup->resetConfirmation->ActiveSelf());
    EXPECT_TRUE(std::filesystem::exists(save));
    popup->RequestResetSave();
    popup->ConfirmResetSave();
    EXPECT_FALSE(std::filesystem::exists(save));
    // No frame runs in between: the confirming call itself has already made scene 0 active.
    EXPECT_EQ(engine.Scenes().ActiveSceneIndex(), 0);
}

}  // namespace
