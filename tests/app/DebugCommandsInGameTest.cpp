/*
 * Types debug commands into the console of the headless game and checks what they log and change.
 * RealGame builds the engine through the app's wiring and steps it until the field is up; only
 * then can Take read a RoomState, so the tests call ReachField first. The command cases compare a
 * state taken before the command with one taken after it. The script test instead lets the game's
 * own runner feed the console while the scenes are still loading.
 */
#include "data/remote/RemoteValueErrors.h"
#include "app/CommandLine.h"
#include "app/GameSceneCommands.h"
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
#include "field/automation/AutoMergeDolls.h"
#include "field/automation/AutoOpenBox.h"
#include "field/grid/GridController.h"
#include "field/progress/ProgressManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "shell/debug/CommandScript.h"
#include "shell/debug/DebugLogManager.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::log::Level;

// The game through app/'s own wiring with the shipped assets, headless, and
// optionally a command script, as `poppet --headless --script FILE` runs it.
class RealGame {
public:
    // The assets path and the remembered remote errors live outside the engine, so they are set
    // before the wiring runs. The scenes must be registered before the initial one is loaded by
    // its index.
    explicit RealGame(const fs::path& dataFolder, std::optional<fs::path> script = std::nullopt) {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath(fs::path(POPPET_SOURCE_DIR) / "assets");
        options.headless = true;
        options.dataDir = dataFolder.string();
        options.seed = 3;
        if (script) options.script = script->string();
        app::BindPlatform(engine, options);
        app::WireStartup(engine, options);
        app::RegisterGameScenes(engine);
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    // Resets what outlives this object, so that the next game in the same process does not start
    // with this one's paths or remembered errors.
    ~RealGame() {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }

    // A fixed step makes a run depend on the number of frames, not on the speed of the machine.
    void Frame() { engine.Step(1.0 / 60.0); }

    // True once the game scene has registered its commands.
    bool CommandsRegistered() {
        // The object is looked up on every call, because it is not there until its scene is.
        auto* commands = engine.FindObjectOfType<app::GameSceneCommands>();
        return commands != nullptr && commands->Registered();
    }
    // Runs frames until the field is up with its commands; false when it never came.
    bool ReachField(int limit = 600) {
        // At 60 steps a second, the default 600 frames are ten seconds of game time.
        for (int frame = 0; frame < limit; ++frame) {
            Frame();
            if (CommandsRegistered() && Room() != nullptr) return true;
        }
        return false;
    }

    // Null while any link from the root to the room is missing. Ask again after a command rather
    // than keeping the pointer, since a command can put another room on screen.
    game::GridRoomController* Room() {
        auto* root = engine.FindObjectOfType<game::RootController>();
        game::WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
        return world != nullptr ? world->CurrentRoom() : nullptr;
    }
    game::DebugLogManager& Console() { return engine.ProjectContainer().Resolve<game::DebugLogManager>(); }
    template <class T>
    T* Find() {
        return engine.FindObjectOfType<T>();
    }

    // Declared before the engine, so it is destroyed after it.
    app::CommandLine options;
    engine::Engine engine;
};

// What a command changed in the room on screen.
struct RoomState {
    std::size_t dolls = 0;
    std::size_t cells = 0;
    bool canGrow = false;
    std::size_t openedChainNodes = 0;
    bool autoOpen = false;
    bool autoMerge = false;
};

// Needs a field that is up: the room and the objects found here are used without a null check.
RoomState Take(RealGame& game) {
    RoomState state;
    const game::GridRoomController* room = game.Room();
    state.dolls = room->UnitsOnFiled().size();
    state.cells = room->GetGridController()->LiveCells().size();
    state.canGrow = room->CanUpgradeGrid();
    const auto* progress = game.Find<game::ProgressManager>();
    // Counts over the chain of the room shown now, so two states compare only while the room stays
    // the same.
    for (const std::string& id : room->Chain()->nodes) state.openedChainNodes += progress->IsUnitOpened(id) ? 1 : 0;
    state.autoOpen = game.Find<game::AutoOpenBox>()->ActiveSelf();
    state.autoMerge = game.Find<game::AutoMergeDolls>()->ActiveSelf();
    return state;
}

// Each line typed into the real console of a fresh game, with what it must
// log and change.
TEST(DebugCommandsInGameTest, TheFieldCommandsActAndRefuseCountsTheGameCannotTake) {
    struct Case {
        const char* line;
        Level level;          // the level of the message it must log
        const char* message;  // a part of that message; empty: nothing at that level
        std::function<void(const RoomState& before, const RoomState& after)> check;
    };
    // Negative counts must leave the room untouched and be named in the error, while huge ones do
    // as much as the room allows and then warn.
    const std::vector<Case> cases{
        {"autoGame", Level::Error, "",
         [](const RoomState& before, const RoomState& after) {
             EXPECT_FALSE(before.autoOpen || before.autoMerge) << "automatic play starts switched off";
             EXPECT_TRUE(after.autoOpen);
             EXPECT_TRUE(after.autoMerge);
         }},
        {"unit.spawn -1 1", Level::Error, "-1",
         [](const RoomState& before, const RoomState& after) { EXPECT_EQ(after.dolls, before.dolls); }},
        {"unit.spawnBox -5 Common 1", Level::Error, "-5",
         [](const RoomState& before, const RoomState& after) { EXPECT_EQ(after.dolls, before.dolls); }},
        {"grid.upgrade -2", Level::Error, "-2",
         [](const RoomState& before, const RoomState& after) { EXPECT_EQ(after.cells, before.cells); }},
        {"grid.upgrade 2000000000", Level::Warning, "at its last size",
         [](const RoomState& before, const RoomState& after) {
             // Two billion upgrades are asked for: the grid still grows, but stops at its last
             // size.
             EXPECT_GT(after.cells, before.cells);
             EXPECT_FALSE(after.canGrow);
         }},
        {"unit.spawn 2000000000 1", Level::Warning, "Not enough free cells",
         [](const RoomState&, const RoomState& after) { EXPECT_EQ(after.dolls, after.cells) << "the room is full"; }},
    };
    // Every case gets its own folder and game, so no command sees the effects or the save of an
    // earlier one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::io::testing::TempFolder folder("poppet-debug-commands");
        RealGame game(folder.Path());
        ASSERT_TRUE(game.ReachField());
        const RoomState before = Take(game);
        // Opened only once the field is up, so messages from startup cannot satisfy or spoil the
        // check.
        engine::log::Capture capture;
        // A refused count still counts as Ran: the outcome does not tell the refusal, the log
        // does.
        EXPECT_EQ(game.Console().Execute(c.line), game::DebugCommandOutcome::Ran);
        // No frame is stepped in between, so the command has to take effect within Execute.
        const RoomState after = Take(game);
        const std::vector<std::string> logged = capture.Messages(c.level);
        if (*c.message == '\0') {
            // The streamed text is evaluated only on failure, when the list has a first message.
            EXPECT_TRUE(logged.empty()) << logged.front();
        } else {
            EXPECT_TRUE(capture.Contains(c.level, c.message)) << (logged.empty() ? "nothing logged" : logged.front());
        }
        c.check(before, after);
    }
}

TEST(DebugCommandsInGameTest, OpenAllOpensEveryDollOfTheRoomsChain) {
    engine::io::testing::TempFolder folder("poppet-debug-commands");
    RealGame game(folder.Path());
    ASSERT_TRUE(game.ReachField());
    // Kept from before the command, because the opened dolls are counted on this room's chain and
    // the command changes the room on screen.
    const game::GridRoomController* first = game.Room();
    game.Console().Execute("open.all");
    const auto* progress = game.Find<game::ProgressManager>();
    std::size_t opened = 0;
    for (const std::string& id : first->Chain()->nodes) opened += progress->IsUnitOpened(id) ? 1 : 0;
    EXPECT_EQ(opened, first->Chain()->nodes.size());
    EXPECT_NE(game.Room(), first) << "the room its last doll opens is shown";
}

// A script's first lines name commands the game registers only once its
// scene is up: they wait for them instead of failing, in their order.
TEST(DebugCommandsInGameTest, AScriptLineAtFrameOneRunsOnceItsCommandExists) {
    engine::io::testing::TempFolder folder("poppet-debug-commands");
    const fs::path script = folder / "first-frames.txt";
    // A line starts with the frame it is due at. The two lines for frame 1 must keep their order:
    // deleting after the spawn would leave no dolls instead of three.
    engine::io::testing::WriteFile(script, "1 unit.delete.all\n1 unit.spawn 3 1\n2 help unit\n");
    // Opened before the game is built, so that a line failing as unknown during startup would be
    // caught.
    engine::log::Capture capture;
    RealGame game(folder / "data", script);
    auto* runner = game.engine.GetSystem<game::CommandScriptRunner>();
    ASSERT_NE(runner, nullptr);

    int frame = 0;
    // The limit keeps a script that never finishes from hanging the test.
    for (; frame < 600 && !runner->Finished(); ++frame) game.Frame();
    ASSERT_TRUE(runner->Finished());
    // Lines run at their own frame numbers would be done by about frame 2, so a higher count shows
    // the wait.
    EXPECT_GT(frame, 2) << "the lines waited for the game scene";
    EXPECT_TRUE(game.CommandsRegistered());
    EXPECT_FALSE(capture.Contains(Level::Error, "Unknown debug command"));
    ASSERT_NE(game.Room(), nullptr);
    EXPECT_EQ(game.Room()->UnitsOnFiled().size(), 3u) << "the room was emptied, then got its three dolls";
    EXPECT_TRUE(capture.Contains(Level::Info, "unit.spawn <int> <int>")) << "the help of the later line ran too";
}

}  // namespace
