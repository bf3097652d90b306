#include "data/remote/RemoteValueErrors.h"
#include "app/CommandLine.h"
#include "app/FrontEnd.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "economy/offline/OfflineIncome.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Ticks.h"
#include "shell/debug/CommandScript.h"
#include "shell/settingswindow/SettingsPopup.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::io::testing::FileContent;
using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;

constexpr double kStep = 1.0 / 60.0;
// The settings button's centre at the HUD's top right.
constexpr const char* kSettingsButton = "995 95";
// The first line of a script that plays a game past the tutorials.
constexpr const char* kPastTutorials = "1 tutor.all.end\n";

// The shipped game as `poppet --headless --script FILE` starts it: the
// headless front end (art and canvases), app/'s wiring and the script, on a
// clock of the test's that each frame moves by its step.
class ScriptedGame {
public:
    ScriptedGame(const fs::path& dataFolder, const fs::path& script)
        : clock(std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0)) {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath(fs::path(POPPET_SOURCE_DIR) / "assets");
        options.headless = true;
        options.dataDir = dataFolder.string();
        options.seed = 7;
        options.script = script.string();
        app::BindPlatform(engine, options, clock);
        app::FrontEndOptions front;
        front.headless = true;
        std::string error;
        frontEnd = app::FrontEnd::Create(engine, front, error);
        app::WireStartup(engine, options);
        app::RegisterGameScenes(engine);
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    ~ScriptedGame() {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }

    void Frame() {
        clock->Advance(kStep);
        engine.Step(kStep);
    }
    game::CommandScriptRunner& Runner() { return *engine.GetSystem<game::CommandScriptRunner>(); }
    // Plays frames until the script has run that many lines; false when it never did.
    bool PlayUntilLinesRun(std::size_t lines, int limit = 1200) {
        for (int frame = 0; frame < limit && Runner().LinesRun() < lines; ++frame) Frame();
        return Runner().LinesRun() >= lines;
    }
    game::WindowManager* Windows() { return engine.FindObjectOfType<game::WindowManager>(); }

    std::shared_ptr<engine::ManualClock> clock;
    app::CommandLine options;
    engine::Engine engine;
    std::unique_ptr<app::FrontEnd> frontEnd;
};

// A tap written for the first frame, while the loading screen is up, waits
// for the game as a command does, then presses the settings button.
TEST(ScriptInGameTest, ATapBeforeTheGameIsUpWaitsForTheGame) {
    TempFolder folder("poppet-script-tap");
    const fs::path script = folder / "tap.txt";
    WriteFile(script, std::string(kPastTutorials) + "1 tap " + kSettingsButton + "\n");
    engine::log::Capture capture;
    ScriptedGame game(folder / "data", script);
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.PlayUntilLinesRun(2));
    EXPECT_GT(game.engine.Time().frameCount, 2) << "the tap waited for the game";
    for (int frame = 0; frame < 30; ++frame) game.Frame();
    ASSERT_NE(game.Windows(), nullptr);
    EXPECT_TRUE(game.Windows()->WindowIsOpen(game::SettingsPopup::ClassName)) << "the tap pressed the settings button";
    EXPECT_TRUE(capture.Contains(engine::log::Level::Info, "The script waits at line 1"));
}

// "back" is the phone's back key: on the main screen it asks whether to
// leave, and again it takes the question away.
TEST(ScriptInGameTest, ABackLinePressesTheBackKey) {
    TempFolder folder("poppet-script-back");
    const fs::path script = folder / "back.txt";
    WriteFile(script, std::string(kPastTutorials) + "1 back\n400 back\n");
    ScriptedGame game(folder / "data", script);
    ASSERT_TRUE(game.PlayUntilLinesRun(2));
    for (int frame = 0; frame < 10; ++frame) game.Frame();
    EXPECT_TRUE(game.Windows()->WindowIsOpen("QuitConfirmationPopup"));
    ASSERT_TRUE(game.PlayUntilLinesRun(3));
    for (int frame = 0; frame < 10; ++frame) game.Frame();
    EXPECT_FALSE(game.Windows()->WindowIsOpen("QuitConfirmationPopup"));
}

// "pause" and "resume" switch apps as a phone does: the pause writes the
// save with its moment, and a resume after a long absence offers the income
// of the time away in the offline-income window.
TEST(ScriptInGameTest, APauseSavesItsMomentAndAResumeOffersTheIncomeOfTheTimeAway) {
    TempFolder folder("poppet-script-pause");
    const fs::path script = folder / "pause.txt";
    WriteFile(script, std::string(kPastTutorials) + "1 unit.spawnBox 6 None 1\n400 pause\n401 resume\n");
    ScriptedGame game(folder / "data", script);
    ASSERT_TRUE(game.PlayUntilLinesRun(3)) << "the pause ran";
    const std::int64_t pausedAt = game.clock->UtcNowTicks();
    const std::optional<engine::json::Json> saved = engine::json::Parse(FileContent(folder / "data" / "saves.json"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->value("saveTimestamp", std::int64_t{0}), pausedAt) << "the save holds the moment of the pause";

    auto* offline = game.engine.FindObjectOfType<game::OfflineIncome>();
    ASSERT_NE(offline, nullptr);
    EXPECT_FALSE(offline->IsOpen());
    // Away for longer than any interval the game waits before it pays.
    game.clock->AdvanceTicks(31 * engine::TicksPerDay);
    ASSERT_TRUE(game.PlayUntilLinesRun(4)) << "the resume ran";
    for (int frame = 0; frame < 600 && !offline->IsOpen(); ++frame) game.Frame();
    std::string open;
    for (const auto& window : game.Windows()->OpenedWindows()) {
        open += ' ';
        open += window.Get()->WindowId();
    }
    EXPECT_TRUE(offline->IsOpen()) << "the resume offers the offline income; open:" << open;
    EXPECT_GT(offline->Reward(), engine::LargeNumber()) << "the open dolls earned while the game was away";
}

}  // namespace
