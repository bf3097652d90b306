/*
 * Follows the start-up from the loading screen to the game scene by stepping a test engine at 60
 * frames a second. The fixture supplies local versions of the mobile services, and the tests
 * differ in when the runtime comes up: before the first tween, during it or after it. Their frame
 * counts depend on the one-second tween, the half-second start of the runtime and the number of
 * build steps of the game scene. Further tests cover the percent label of the bar and the runner
 * that leaves a directly started scene for the launch scene.
 */
#include "data/remote/RemoteValueErrors.h"
#include "data/remote/RemoteConfigService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/random/SystemRandom.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/sdk/analytics/LocalEventAnalytics.h"
#include "engine/sdk/mobileservices/LocalGameServices.h"
#include "engine/sdk/mobileservices/LocalMobileServicesRuntime.h"
#include "engine/sdk/mobileservices/LocalNotifications.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "shell/bindings/InitialSceneInstaller.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/startup/BackgroundController.h"
#include "shell/startup/GameBootstrapper.h"
#include "shell/startup/GameRunner.h"
#include "shell/startup/LoadingScreenBarSystem.h"
#include "shell/startup/RotateBar.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine::sdk;
using game::LoadingScreenBarSystem;
using game::RotateBar;

constexpr double kFrame = 1.0 / 60.0;

// The start-up scene as the game builds it, and a game scene whose
// asynchronous load takes one frame per build step.
class LoadingScreenTest : public testing::Test {
protected:
    void SetUp() override {
        engine::io::SetPersistentDataPath(folder.Path());
        // The remembered errors live outside the fixture, so they are cleared here and again in
        // TearDown to keep tests apart.
        game::ForgetRemoteValueErrors();

        engine.GetOrAddSystem<engine::RoutineRunner>();
        engine.GetOrAddSystem<engine::TweenManager>();
        runtime = &engine.AddSystem<LocalMobileServicesRuntime>(0.5);
        gameServices = &engine.AddSystem<LocalGameServices>("player", 0.0);
        notifications = &engine.AddSystem<LocalNotifications>(&clock, folder / "notifications.json");
        analytics = &engine.AddSystem<LocalEventAnalytics>(&clock, folder / "events.jsonl");
        auto& c = engine.ProjectContainer();
        c.BindInstance<IMobileServicesRuntime>(*runtime);
        c.BindInstance<IGameServices>(*gameServices);
        c.BindInstance<ILocalNotifications>(*notifications);
        c.BindInstance<IEventAnalytics>(*analytics);
        c.BindInstance<engine::IRandom>(random);

        engine.Scenes().Register(0, engine::SceneDefinition{
                                        "Initial",
                                        [this](engine::di::Container& container, engine::Scene&) {
                                            game::InitialSceneInstaller installer(engine, {});
                                            container.Install(installer);
                                        },
                                        {[this](engine::Scene& scene) { BuildInitial(scene); }}});
        RegisterGameScene(3);
    }

    // Only the first step counts, so gameBuilds tells how often the scene is built and not how
    // many steps ran. A buildSteps of 3 gives one counting and two empty steps, which take three
    // frames in an asynchronous load. Calling it again replaces the scene at index 1.
    void RegisterGameScene(int buildSteps) {
        std::vector<std::function<void(engine::Scene&)>> steps;
        steps.push_back([this](engine::Scene&) { ++gameBuilds; });
        for (int i = 1; i < buildSteps; ++i) steps.push_back([](engine::Scene&) {});
        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, steps});
    }

    void TearDown() override {
        game::ForgetRemoteValueErrors();
        engine::io::SetPersistentDataPath({});
    }

    // Connects the screen to its parts by hand, before the first frame runs. The tests get handles
    // and not pointers, since the bar and screen go away with the scene and a handle can be asked
    // whether its object is alive.
    void BuildInitial(engine::Scene& scene) {
        auto& remote = scene.Create<game::RemoteConfigService>();
        auto& bar = scene.Create<RotateBar>();
        auto& background = scene.Create<game::BackgroundController>();
        for (int i = 0; i < 3; ++i) {
            auto& picture = scene.Create<engine::Object>("Background" + std::to_string(i));
            picture.SetActive(false);
            background.backgrounds.push_back(picture.GetHandle());
        }
        auto& screen = scene.Create<LoadingScreenBarSystem>();
        screen.remoteConfigService = remote.GetHandle<game::RemoteConfigService>();
        screen.rotateBar = bar.GetHandle<RotateBar>();
        screen.backgroundController = background.GetHandle<game::BackgroundController>();
        scene.Create<game::GameBootstrapper>();
        screenHandle = screen.GetHandle<LoadingScreenBarSystem>();
        barHandle = bar.GetHandle<RotateBar>();
    }

    void Frames(int count) { engine.RunFrames(count, kFrame); }
    int ActiveScene() { return engine.Scenes().ActiveSceneIndex(); }

    engine::io::testing::TempFolder folder{"poppet_loading"};
    engine::ManualClock clock;
    engine::SystemRandom random{7};
    engine::Engine engine;
    LocalMobileServicesRuntime* runtime = nullptr;
    LocalGameServices* gameServices = nullptr;
    LocalNotifications* notifications = nullptr;
    LocalEventAnalytics* analytics = nullptr;
    int gameBuilds = 0;
    engine::Handle<LoadingScreenBarSystem> screenHandle;
    engine::Handle<RotateBar> barHandle;
};

TEST_F(LoadingScreenTest, ARuntimeAlreadyUpIsNotStartedAgainAndTheTweenStartsTheLoad) {
    // With no delay the runtime is up after this Start, so the one start call expected below is
    // the test's own and the screen adds none.
    runtime->SetStartDelay(0.0);
    runtime->Start();
    engine.Scenes().LoadScene(0);
    Frames(1);
    auto* console = engine.ProjectContainer().TryResolve<game::DebugLogManager>();
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->IsShown());

    // 59 frames in all, one short of the second the tween takes. Ten more end it and cover the
    // three build steps.
    Frames(58);
    EXPECT_FALSE(screenHandle->LoadBegun());
    Frames(10);
    EXPECT_EQ(ActiveScene(), 1);
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(runtime->StartCalls(), 1);
    EXPECT_TRUE(gameServices->IsInitialized());
    EXPECT_TRUE(notifications->IsInitialized());
    EXPECT_TRUE(analytics->IsAppInitialized());
    // What survives the scene change.
    EXPECT_NE(engine.PersistentScene().FindObjectOfType<game::GameBootstrapper>(), nullptr);
    EXPECT_NE(engine.PersistentScene().FindObjectOfType<game::RemoteConfigService>(), nullptr);
    EXPECT_NE(engine.PersistentScene().FindObjectOfType<game::DebugLogManager>(), nullptr);
}

TEST_F(LoadingScreenTest, ALateRuntimeIsStartedAtTheEndOfTheTweenAndItsEventStartsTheLoad) {
    engine.Scenes().LoadScene(0);
    // The tween ends at about frame 60 and only then is the runtime started. The load waits for
    // it, so the bar stands at half.
    Frames(61);
    EXPECT_TRUE(runtime->IsStarting());
    EXPECT_FALSE(screenHandle->LoadBegun());
    EXPECT_EQ(barHandle->Label(), "50%");
    EXPECT_FLOAT_EQ(barHandle->FillAmount(), 0.5f);
    // Frame 81 falls before the runtime is up, at about 61 + 30 = 91. Frame 101 leaves room for
    // the three build steps after that.
    Frames(20);
    EXPECT_EQ(ActiveScene(), 0);  // the runtime takes half a second
    Frames(20);
    EXPECT_EQ(ActiveScene(), 1);
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(runtime->StartCalls(), 1);
}

TEST_F(LoadingScreenTest, ARuntimeUpDuringTheFirstTweenLoadsTheGameSceneOnce) {
    RegisterGameScene(50);  // the load outlasts the tween, so both starts happen
    runtime->Start();
    engine.Scenes().LoadScene(0);
    // The runtime is up after about 30 frames and starts the load; the tween asks again at about
    // frame 60. With 50 build steps the load is still running at frame 75, so two requests are
    // counted but the scene is built once.
    Frames(32);
    ASSERT_TRUE(screenHandle->LoadBegun());
    float last = 0.0f;
    for (int frame = 32; frame < 75; ++frame) {
        Frames(1);
        if (!barHandle.Alive()) break;
        // The bar must not run backwards; 1e-6 allows for float rounding.
        EXPECT_GE(barHandle->FillAmount() + 1e-6f, last);
        last = barHandle->FillAmount();
    }
    EXPECT_EQ(screenHandle->LoadRequests(), 2);
    EXPECT_GT(last, 0.5f);
    EXPECT_LT(last, 1.0f);
    Frames(40);
    EXPECT_EQ(ActiveScene(), 1);
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(runtime->StartCalls(), 1);
}

TEST_F(LoadingScreenTest, TheGameSceneAlreadyActiveLoadsNothing) {
    // Scene 0 with its installer is never loaded here, so the test binds the console itself.
    engine.ProjectContainer().BindSingle<game::DebugLogManager>(
        [this] { return std::static_pointer_cast<game::DebugLogManager>(
                     engine.PersistentScene().Create<game::DebugLogManager>().shared_from_this()); });
    engine.Scenes().LoadScene(1);
    ASSERT_EQ(gameBuilds, 1);
    auto& screen = engine.Scenes().ActiveScene()->Create<LoadingScreenBarSystem>();
    // The target is the scene that is already active, so StartLoad returns true without creating a
    // load.
    screen.gameSceneIndex = 1;
    engine::log::Capture capture;  // no remote configuration in this scene
    Frames(1);
    EXPECT_TRUE(screen.StartLoad());
    Frames(3);
    EXPECT_EQ(screen.SceneLoad(), nullptr);
    EXPECT_EQ(gameBuilds, 1);
}

TEST(RotateBar, ShowsThePercentWithoutDigitsForZero) {
    // The label rounds to whole percents and shows no digit for zero: 0.999 gives 99.9 and so
    // 100%, 0.004 gives 0.4 and so a bare %. The fill amount keeps the unrounded value.
    const std::pair<float, const char*> cases[] = {{0.0f, "%"}, {0.5f, "50%"}, {0.333f, "33%"}, {0.999f, "100%"},
                                                   {1.0f, "100%"}, {0.004f, "%"}, {0.75f, "75%"}};
    RotateBar bar;
    for (const auto& [progress, text] : cases) {
        bar.UpdateProgress(progress);
        EXPECT_EQ(bar.Label(), text) << progress;
        EXPECT_FLOAT_EQ(bar.FillAmount(), progress);
    }
}

// A scene started directly, without the start-up scene.
class GameRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register(0, engine::SceneDefinition{"Initial", nullptr, {}});
        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, {}});
    }
    void StartWithRunner(std::string name, int number, bool withBootstrapper) {
        // The build step captures by value because it stays registered after this function
        // returns. Each call replaces the scene at index 5.
        engine.Scenes().Register(
            5, engine::SceneDefinition{"Dev", nullptr, {[=](engine::Scene& scene) {
                                           if (withBootstrapper) scene.Create<game::GameBootstrapper>();
                                           auto& runner = scene.Create<game::GameRunner>();
                                           runner.launchSceneName = name;
                                           runner.launchSceneNumber = number;
                                       }}});
        engine.Scenes().LoadScene(5);
        engine.RunFrames(2, kFrame);
    }
    engine::Engine engine;
};

TEST_F(GameRunnerTest, LoadsTheLaunchSceneOnlyWithoutABootstrapper) {
    struct Case {
        std::string name;
        int number;
        bool bootstrapper;
        int expectedScene;
        bool error;
    };
    // A name goes before the number: "Game" with 0 loads scene 1. A blank name falls back to the
    // number, and -1 names no scene, so scene 5 stays active with an error. A bootstrapper
    // survives scene changes and the cases share one engine, so the case with one stands last.
    const Case cases[] = {
        {"Game", 0, false, 1, false},   {"  ", 1, false, 1, false}, {"", 0, false, 0, false},
        {"", -1, false, 5, true},       {"Game", 0, true, 5, false},
    };
    for (const Case& c : cases) {
        engine::log::Capture capture;
        StartWithRunner(c.name, c.number, c.bootstrapper);
        EXPECT_EQ(engine.Scenes().ActiveSceneIndex(), c.expectedScene) << "\"" << c.name << "\" " << c.number;
        EXPECT_EQ(capture.Contains(engine::log::Level::Error, "Incorrect launchSceneName:  or launchSceneNumber: -1!"),
                  c.error);
    }
}

}  // namespace
