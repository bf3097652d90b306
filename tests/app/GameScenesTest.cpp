/*
 * Starts the whole game headless, steps it through the loading screen and checks the services and
 * objects that are up afterwards, then starts it over by a save reset. The fixture binds, wires
 * and registers everything but loads no scene, so each test loads the initial one itself before it
 * counts frames. Paths and remembered remote errors are process-wide and are reset in TearDown.
 */
#include "data/remote/RemoteValueErrors.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "data/remote/RemoteConfigService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/notifications/NotificationService.h"
#include "shell/settingswindow/SettingsPopup.h"
#include "shell/startup/GameBootstrapper.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The real start-up, headless and without art: through the loading screen
// into the game scene.
class GameScenesTest : public testing::Test {
protected:
    void SetUp() override {
        game::SetAssetsPath(std::filesystem::path(POPPET_SOURCE_DIR) / "assets");
        game::ForgetRemoteValueErrors();
        options.headless = true;
        options.dataDir = folder.Path().string();
        // A fixed seed keeps random choices the same from run to run.
        options.seed = 5;
        app::BindPlatform(engine, options);
        services = &app::WireStartup(engine, options);
        app::RegisterGameScenes(engine);
    }
    void TearDown() override {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }

    // Runs frames until the game scene is active; the frames it took.
    int FramesToGameScene(int limit = 600) {
        // Counts from 1, so a result is the number of steps taken; -1 means the scene was not
        // active within the limit, which the callers' lower bounds reject.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Step(1.0 / 60.0);
            if (engine.Scenes().ActiveSceneIndex() == app::kGameSceneIndex) return frame;
        }
        return -1;
    }

    // Declared first and so destroyed last: the data folder still exists while the engine is torn
    // down.
    engine::io::testing::TempFolder folder{"poppet_game_scenes"};
    app::CommandLine options;
    engine::Engine engine;
    app::StartupServices* services = nullptr;
};

TEST_F(GameScenesTest, StartsThroughTheLoadingScreenWithEveryServiceBound) {
    // Set up before the scene loads, so errors logged during loading are caught as well.
    engine::log::Capture capture;
    engine.Scenes().LoadScene(app::kInitialSceneIndex);
    const int frames = FramesToGameScene();
    // The bar's first second, the runtime's start, then the scene's build steps.
    EXPECT_GE(frames, 80);
    // At 60 frames a second the range is about 1.3 to 1.8 seconds; the upper bound catches a start
    // that has become slower.
    EXPECT_LE(frames, 110);
    engine.RunFrames(3, 1.0 / 60.0);

    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
    auto* console = engine.ProjectContainer().TryResolve<game::DebugLogManager>();
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->IsShown());
    EXPECT_FALSE(console->Registry().Overloads("rc.show").empty());
    EXPECT_TRUE(services->runtime->IsInitialized());
    EXPECT_TRUE(services->gameServices->IsInitialized());
    EXPECT_TRUE(services->analytics->IsAppInitialized());
    EXPECT_TRUE(services->ads->IsUnitStarted(engine::sdk::AdUnit::RewardedVideo));
    EXPECT_TRUE(services->store->IsInitialized());
    // One reminder per row of the shipped table.
    EXPECT_EQ(services->notifications->Pending().size(), 4u);
    EXPECT_NE(engine.PersistentScene().FindObjectOfType<game::GameBootstrapper>(), nullptr);

    auto* popup = engine.Scenes().ActiveScene()->FindObjectOfType<game::SettingsPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    EXPECT_EQ(popup->GetActivatableState(), game::window_module::ActivatableState::Active);
    EXPECT_EQ(popup->Languages().size(), 2u);
}

TEST_F(GameScenesTest, AResetStartsOverThroughTheLoadingScreen) {
    engine.Scenes().LoadScene(app::kInitialSceneIndex);
    ASSERT_GT(FramesToGameScene(), 0);
    // The reset is asked for here, and the scene change must show after the single step that
    // follows.
    engine.Scenes().ActiveScene()->FindObjectOfType<game::SettingsPopup>()->OnResetSave();
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(engine.Scenes().ActiveSceneIndex(), app::kInitialSceneIndex);
    // The persistent scene outlives scene changes, so a second start that added its objects again
    // would leave two of each.
    EXPECT_EQ(engine.PersistentScene().FindObjectsOfType<game::GameBootstrapper>().size(), 1u);
    EXPECT_EQ(engine.PersistentScene().FindObjectsOfType<game::RemoteConfigService>().size(), 1u);
    EXPECT_GT(FramesToGameScene(), 0);
}

}  // namespace
