/*
 * Plays whole sessions of the game without a window: each test starts a GameRun over a data
 * folder, waits for the field, acts through console commands or simulated pointer events, and
 * reads the outcome from the room and the services. GameRun moves its manual clock and the engine
 * together, while the fixture owns the folder, so two runs in a row can share one save. Whatever
 * touches the room needs ReachField to have returned true, because there may be no room before
 * that.
 */
#include "data/remote/RemoteValueErrors.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "data/remote/RemoteConfigService.h"
#include "economy/pause/PauseGameHandler.h"
#include "economy/wallet/WalletService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEvent.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "field/grid/CellController.h"
#include "field/rooms/GridRoomController.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/geometry/Int2.h"
#include "shell/debug/DebugLogManager.h"
#include "shell/save/SaveDataService.h"
#include "tests/support/PastTutorials.h"
#include "tests/support/ShippedGame.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// One run of the real game, headless, over a data folder that outlives it.
// Its clock moves by each frame's step only, so a slow machine plays the same
// game as a fast one.
class GameRun {
public:
    explicit GameRun(const std::filesystem::path& folder,
                     std::shared_ptr<engine::ManualClock> clock = game::testing::ShippedGameClock())
        : clock_(std::move(clock)) {
        // Remembered remote value errors are shared by the whole process, so they are dropped
        // before the run and again in the destructor; neither this run nor the next test inherits
        // them.
        game::ForgetRemoteValueErrors();
        options.headless = true;
        options.dataDir = folder.string();
        options.seed = 11;
        app::BindPlatform(engine, options, clock_);
        app::WireStartup(engine, options);
        app::RegisterGameScenes(engine);
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    ~GameRun() { game::ForgetRemoteValueErrors(); }

    // Runs frames until the game scene is active and its field is built, past
    // the tutorials.
    bool ReachField(int limit = 600) {
        // The default limit of 600 frames is 10 seconds of game time. Frames run one at a time so
        // that the tutorials and the field are looked at after each; false means the field never
        // came up.
        for (int frame = 0; frame < limit; ++frame) {
            Frames(1);
            game::testing::EndTutorialsOnceTheGameIsUp(engine, tutorialsEnded_);
            if (engine.Scenes().ActiveSceneIndex() == app::kGameSceneIndex && Room() != nullptr) {
                Frames(60);  // the camera settles on the room
                return true;
            }
        }
        return false;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the step, so code that reads it during the frame sees the new
            // time.
            clock_->Advance(kFrame);
            engine.Step(kFrame);
        }
    }

    // Null when any link from the active scene down to the room is missing, so ReachField can poll
    // it during loading.
    game::GridRoomController* Room() {
        engine::Scene* scene = engine.Scenes().ActiveScene();
        auto* root = scene != nullptr ? scene->FindObjectOfType<game::RootController>() : nullptr;
        auto* world = root != nullptr ? root->GetWorldController() : nullptr;
        return world != nullptr ? world->CurrentRoom() : nullptr;
    }
    game::DebugLogManager& Console() { return engine.ProjectContainer().Resolve<game::DebugLogManager>(); }

    // Levels count from zero here and from one in the console: after unit.spawn 2 1 both units are
    // found under level 0. Units still in their box count too. The pointers are not owned, so
    // fetch them again after a merge or a delete.
    std::vector<game::UnitController*> DollsOfLevel(int level) {
        std::vector<game::UnitController*> found;
        for (game::UnitController* unit : Room()->UnitsOnFiled()) {
            if (unit->GetLevel() == level) found.push_back(unit);
        }
        return found;
    }

    // A finger (the mouse of the input system) along screen points, a frame apart.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
        auto& input = engine.ProjectContainer().Resolve<engine::input::InputSystem>();
        for (int i = 0; i <= steps; ++i) {
            engine::input::PointerEvent event;
            // Only the last event lifts the finger, at the target. With 12 steps there are 13
            // events, the 7th halfway and the 13th without contact; steps must be at least 1, or
            // the fraction divides by zero.
            event.contact = i < steps;
            event.position = engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
            event.time = engine.ProjectContainer().Resolve<engine::IClock>().RealtimeSinceStartup();
            input.Submit(event);
            Frames(3);
        }
    }
    engine::Vec2 ScreenOf(const game::CellController& cell) {
        auto* camera = engine.Scenes().ActiveScene()->FindObjectOfType<game::OrthographicCamera>();
        return camera->WorldToScreenPoint(cell.Position()).XY();
    }

    // Runs the save service's quit handler while the engine is still alive, so a later run over
    // the same folder has a save to read.
    void Quit() { engine.FindObjectOfType<game::SaveDataService>()->OnApplicationQuit(); }

    app::CommandLine options;
    engine::Engine engine;

private:
    bool tutorialsEnded_ = false;
    std::shared_ptr<engine::ManualClock> clock_;
};

class FieldInGameTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder; a
        // leftover folder under the same id is removed first.
        folder = std::filesystem::path(testing::TempDir()) / ("poppet_field_in_game_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        game::SetAssetsPath(std::filesystem::path(POPPET_SOURCE_DIR) / "assets");
    }
    void TearDown() override {
        game::SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST_F(FieldInGameTest, TwoSpawnedDollsMergedByADragAreThereAfterARestart) {
    game::Int2 mergedAt{};
    // Both runs share one clock, so the restarted game continues from the time the first one
    // stopped at rather than going back.
    const auto clock = game::testing::ShippedGameClock();
    {
        GameRun run(folder, clock);
        ASSERT_TRUE(run.ReachField());
        ASSERT_TRUE(run.DollsOfLevel(0).empty());
        ASSERT_TRUE(run.DollsOfLevel(1).empty());
        EXPECT_EQ(run.Console().Execute("unit.spawn 2 1"), game::DebugCommandOutcome::Ran);
        run.Frames(30);
        std::vector<game::UnitController*> dolls = run.DollsOfLevel(0);
        ASSERT_EQ(dolls.size(), 2u);
        for (game::UnitController* doll : dolls) doll->Unbox();
        run.Frames(60);

        game::GridRoomController& room = *run.Room();
        const game::CellController* from = room.CellOf(*dolls[0]);
        const game::CellController* to = room.CellOf(*dolls[1]);
        ASSERT_TRUE(from != nullptr && to != nullptr);
        // Copied before the drag, because the merge takes both dolls off the field and their
        // pointers must not be read afterwards.
        mergedAt = dolls[1]->Data().gridPosition;
        run.Drag(run.ScreenOf(*from), run.ScreenOf(*to), 12);
        run.Frames(60);

        EXPECT_TRUE(run.DollsOfLevel(0).empty());
        const std::vector<game::UnitController*> merged = run.DollsOfLevel(1);
        ASSERT_EQ(merged.size(), 1u);
        EXPECT_EQ(merged[0]->Data().gridPosition, mergedAt);
        run.Quit();
    }
    // Starts after the first run has been destroyed, so it holds only the restart's messages.
    engine::log::Capture capture;
    GameRun again(folder, clock);
    ASSERT_TRUE(again.ReachField());
    EXPECT_TRUE(again.DollsOfLevel(0).empty());
    const std::vector<game::UnitController*> merged = again.DollsOfLevel(1);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->Data().gridPosition, mergedAt);
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
}

TEST_F(FieldInGameTest, SpawningStopsAtTheLastFreeCellAndTheEconomyAnswersTheConsole) {
    GameRun run(folder);
    ASSERT_TRUE(run.ReachField());
    // Counted before spawning, which uses the cells up: with 6 free cells, 8 units are asked for,
    // 6 appear and the warning reads 6 out of 8.
    const auto free = run.Room()->FreeCells().size();
    engine::log::Capture capture;
    run.Console().Execute("unit.spawn " + std::to_string(free + 2) + " 1");
    EXPECT_EQ(run.DollsOfLevel(0).size(), free);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "Not enough free cells, spawned " +
                                                                  std::to_string(free) + " units out of " +
                                                                  std::to_string(free + 2)));

    auto* wallet = run.engine.FindObjectOfType<game::WalletService>();
    ASSERT_NE(wallet, nullptr);
    const std::int32_t crystals = wallet->Crystal();
    EXPECT_EQ(run.Console().Execute("crystal.add 7"), game::DebugCommandOutcome::Ran);
    EXPECT_EQ(wallet->Crystal(), crystals + 7);
    EXPECT_NE(run.engine.FindObjectOfType<game::PauseGameHandler>(), nullptr);
}

TEST_F(FieldInGameTest, GridAndDeleteCommandsChangeTheCurrentRoom) {
    GameRun run(folder);
    ASSERT_TRUE(run.ReachField());
    // The checks use differences, so the size of the starting grid does not matter: 4 free cells
    // become 6 after the upgrade by 2 and 5 after the downgrade.
    const auto cells = run.Room()->FreeCells().size();
    EXPECT_EQ(run.Console().Execute("grid.upgrade 2"), game::DebugCommandOutcome::Ran);
    EXPECT_EQ(run.Room()->FreeCells().size(), cells + 2);
    EXPECT_EQ(run.Console().Execute("grid.downgrade"), game::DebugCommandOutcome::Ran);
    EXPECT_EQ(run.Room()->FreeCells().size(), cells + 1);

    EXPECT_EQ(run.Console().Execute("unit.spawnBox 3 Common 1"), game::DebugCommandOutcome::Ran);
    EXPECT_EQ(run.DollsOfLevel(0).size(), 3u);
    EXPECT_EQ(run.Console().Execute("unit.delete.all"), game::DebugCommandOutcome::Ran);
    EXPECT_TRUE(run.Room()->UnitsOnFiled().empty());
}

}  // namespace
