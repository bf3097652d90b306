/*
 * Runs the debug commands through a real console and engine and checks their effect on the remote
 * values, the save files and the quit request. The fixture binds the services, makes the console
 * in the persistent scene and then loads a scene that creates the controller. Commands go in as
 * text through the console, while longer texts are read from the controller directly. Saves go to
 * a temporary folder, set before any service is made.
 */
#include "data/remote/RemoteValueErrors.h"
#include "data/remote/RemoteConfigService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "app/GameSignals.h"
#include "shell/debug/CommandController.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "shell/startup/IApplicationQuit.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Takes the place of the real quit, so that save.reset can run to its end without stopping the
// test program.
class CountingQuit final : public game::IApplicationQuit {
public:
    void Quit() override { ++quits; }
    int quits = 0;
};

class CommandControllerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::io::SetPersistentDataPath(folder.Path());
        // These errors are kept outside any object of the fixture, so they are cleared before and
        // after each test to keep one from affecting the next.
        game::ForgetRemoteValueErrors();
        game::DeclareGameSignals(bus);
        auto& c = engine.ProjectContainer();
        c.BindInstance(bus);
        c.BindInstance<engine::IClock>(clock);
        c.BindInstance<game::IApplicationQuit>(quit);
        c.BindInstance(remote);
        // The console has to outlive the game scene: the first test still asks it for commands
        // after that scene has gone.
        console = &engine.PersistentScene().Create<game::DebugLogManager>();
        c.BindInstance(*console);
        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, {[](engine::Scene& scene) {
                                                                  // The save service is bound before the controller is
                                                                  // created, so it can already be resolved at that
                                                                  // point.
                                                                  scene.Container().BindInstance(
                                                                      scene.Create<game::SaveDataService>());
                                                                  scene.Create<game::CommandController>();
                                                              }}});
        engine.Scenes().LoadScene(1);
        engine.RunFrames(1, 1.0 / 60.0);
        controller = engine.Scenes().ActiveScene()->FindObjectOfType<game::CommandController>();
    }
    void TearDown() override {
        game::ForgetRemoteValueErrors();
        engine::io::SetPersistentDataPath({});
    }

    engine::io::testing::TempFolder folder{"poppet_commands"};
    engine::SignalBus bus;
    // 3725.9 seconds are 3600 + 120 + 5.9, which the lifetime text shows as 01:02:05 with the
    // fraction dropped.
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 3725.9};
    CountingQuit quit;
    game::RemoteConfigValues remote;
    // Declared after the objects bound into its container, the engine is destroyed first, while
    // they still exist.
    engine::Engine engine;
    game::DebugLogManager* console = nullptr;
    game::CommandController* controller = nullptr;
};

TEST_F(CommandControllerTest, RegistersItsCommandsAndTakesThemBackWhenItGoes) {
    for (const char* name : {"save.reset", "rc.show", "rc.set", "rc.ignore", "lifetime.show"}) {
        EXPECT_EQ(console->Registry().Overloads(name).size(), 1u) << name;
    }
    EXPECT_EQ(console->Registry().Overloads("save.reset")[0].help, "Reset save file ");
    EXPECT_EQ(controller->LifetimeText(), "Realtime since startup: \"01:02:05\"\n");

    engine.Scenes().Register(2, engine::SceneDefinition{"Other", nullptr, {}});
    // Leaving the scene must take the commands with it; a handler left behind would belong to a
    // controller that is gone.
    engine.Scenes().LoadScene(2);
    EXPECT_TRUE(console->Registry().Overloads("rc.show").empty());
    EXPECT_EQ(console->Execute("rc.show"), game::DebugCommandOutcome::Unknown);
}

TEST_F(CommandControllerTest, RemoteConfigurationCommandsChangeTheReads) {
    EXPECT_EQ(console->Execute("rc.ignore true"), game::DebugCommandOutcome::Ran);
    EXPECT_EQ(console->Execute("rc.set interstitial_min_interval 7"), game::DebugCommandOutcome::Ran);
    EXPECT_EQ(remote.GetLongValue("interstitial_min_interval"), 7);
    // The same key that took 7 refuses 1.5, so the value is checked against a whole number and not
    // cut to 1.
    EXPECT_EQ(console->Execute("rc.set interstitial_min_interval 1.5"), game::DebugCommandOutcome::BadArguments);
    const std::string text = controller->RemoteConfigText();
    // Searching backwards from position 0 can match only at the start, so this checks the header
    // and leaves the list after it open.
    EXPECT_EQ(text.rfind("Remote configuration values:\n---------- \nInitialized: False \nFetchFailed: False \n\n", 0), 0u)
        << text;
}

TEST_F(CommandControllerTest, SaveResetDeletesTheSavesAndQuits) {
    const auto save = game::SaveFilePath("saves");
    ASSERT_TRUE(engine::io::AtomicWrite(save, "{}"));
    EXPECT_EQ(console->Execute("save.reset"), game::DebugCommandOutcome::Ran);
    EXPECT_FALSE(std::filesystem::exists(save));
    EXPECT_EQ(quit.quits, 1);
}

}  // namespace
