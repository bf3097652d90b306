#include "data/remote/RemoteValueErrors.h"
#include "app/CommandLine.h"
#include "app/FrontEnd.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "shell/debug/CommandScript.h"
#include "shell/settingswindow/SettingsPopup.h"
#include "shell/windows/WindowManager.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::io::testing::TempFolder;
using engine::io::testing::WriteFile;

constexpr double kStep = 1.0 / 60.0;
// The settings button's centre at the HUD's top right.
constexpr const char* kSettingsButton = "995 95";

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
    WriteFile(script, std::string("1 tap ") + kSettingsButton + "\n");
    engine::log::Capture capture;
    ScriptedGame game(folder / "data", script);
    ASSERT_NE(game.frontEnd, nullptr);
    ASSERT_TRUE(game.PlayUntilLinesRun(1));
    EXPECT_GT(game.engine.Time().frameCount, 2) << "the tap waited for the game";
    for (int frame = 0; frame < 30; ++frame) game.Frame();
    ASSERT_NE(game.Windows(), nullptr);
    EXPECT_TRUE(game.Windows()->WindowIsOpen(game::SettingsPopup::ClassName)) << "the tap pressed the settings button";
    EXPECT_TRUE(capture.Contains(engine::log::Level::Info, "The script waits at line 1"));
}

}  // namespace
