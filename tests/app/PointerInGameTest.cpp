/*
 * Checks that a tap from a command script and a mouse click on the window hit the same doll when
 * given the same screen point. A first game, the probe, runs until just before the tap frame and
 * picks a doll that can be touched. Two more games then repeat the same spawn with the same seed,
 * one tapped by its script and one clicked through the window's input, and the cells announced on
 * the signal bus are compared. The comparison depends on all three runs playing out alike, so the
 * seed, the clock's start and the spawn line must stay the same for each.
 */
#include "data/remote/RemoteValueErrors.h"
#include "app/CommandLine.h"
#include "app/FrontEnd.h"
#include "app/GameScenes.h"
#include "app/PlatformBindings.h"
#include "app/PlayerInput.h"
#include "app/StartupWiring.h"
#include "data/assets/AssetsPath.h"
#include "data/remote/RemoteConfigService.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/rooms/GridRoomController.h"
#include "field/services/IPointerOverUi.h"
#include "field/signals/UnitSignals.h"
#include "field/units/UnitController.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kStep = 1.0 / 60.0;
// The frame of the tap: loading is over and the spawned dolls have landed.
constexpr int kTapFrame = 420;
// The run ends at frame 480, which leaves 60 frames after the tap at 420 for the doll to answer.
constexpr int kLastFrame = kTapFrame + 60;

// The shipped game as the binary starts it: the headless front end, the
// player's window input, app/'s wiring and a command script.
class WindowedGame {
public:
    WindowedGame(const fs::path& dataFolder, const fs::path& script)
        : clock_(std::make_shared<engine::ManualClock>(engine::ManualClock::DefaultUtcTicks, 0, 0.0)) {
        // The remote errors, the assets path and the data path are held outside this object, so
        // they are reset here or in the destructor to keep one game from affecting the next in the
        // same process.
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath(fs::path(POPPET_SOURCE_DIR) / "assets");
        options.headless = true;
        options.dataDir = dataFolder.string();
        options.seed = 5;
        options.script = script.string();
        app::BindPlatform(engine, options, clock_);
        app::FrontEndOptions front;
        front.headless = true;
        std::string error;
        frontEnd = app::FrontEnd::Create(engine, front, error);
        app::StartupServices& startup = app::WireStartup(engine, options);
        // Stays null when the front end could not be created, so a test must check input before it
        // calls Click().
        if (frontEnd) input = std::make_unique<app::PlayerInput>(startup.input, *clock_);
        app::RegisterGameScenes(engine);
        // The scenes have to be registered before the first one can be loaded by its index.
        engine.Scenes().LoadScene(app::kInitialSceneIndex);
    }
    ~WindowedGame() {
        game::ForgetRemoteValueErrors();
        game::SetAssetsPath({});
        engine::io::SetPersistentDataPath({});
    }

    int FrameCount() const { return static_cast<int>(engine.Time().frameCount); }
    void Frame() {
        // The clock moves first and by the same step, so the engine's frame and the clock agree on
        // the time.
        clock_->Advance(kStep);
        engine.Step(kStep);
    }
    // Null until the root, its world and the current room exist, so callers can poll it from the
    // first frame while the game is still loading.
    game::GridRoomController* Room() {
        auto* root = engine.FindObjectOfType<game::RootController>();
        game::WorldController* world = root != nullptr ? root->GetWorldController() : nullptr;
        return world != nullptr ? world->CurrentRoom() : nullptr;
    }
    engine::di::Container& Scene() { return engine.Scenes().ActiveScene()->Container(); }
    // A left click of the window at a point of its logical canvas.
    void Click(int x, int y) {
        // Press and release are handed over in one call with no frame between them, straight to
        // the input handler and not through SDL's event queue.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            input->Handle(event);
        }
    }

    app::CommandLine options;
    engine::Engine engine;
    // Members are destroyed in reverse order, so input goes before the front end, and both go
    // before the engine they were built on.
    std::unique_ptr<app::FrontEnd> frontEnd;
    std::unique_ptr<app::PlayerInput> input;

private:
    std::shared_ptr<engine::ManualClock> clock_;
};

fs::path WriteScript(const fs::path& folder, const std::string& text) {
    const fs::path path = folder / "script.txt";
    // The temporary stream closes the file at the end of this statement, so the script is complete
    // before a game reads it.
    std::ofstream(path) << text;
    return path;
}

// The cells of the dolls the player's taps reached, as the game announced
// them (the game's own automatic taps left out).
std::vector<game::Int2> TappedCells(WindowedGame& game, const std::optional<engine::Vec2>& click) {
    std::vector<game::Int2> cells;
    engine::Connection tapped;
    while (game.FrameCount() < kLastFrame) {
        // Subscribes once, as soon as there is a room, because Scene() is the container of
        // whichever scene is active and the loading scene may come first.
        if (!tapped.Connected() && game.Room() != nullptr) {
            tapped = game.Scene().Resolve<engine::SignalBus>().Subscribe<game::UnitTappedSignal>(
                [&cells](const game::UnitTappedSignal& s) {
                    // The handler holds cells by reference, so the game must not be stepped again
                    // after this function has returned.
                    if (!s.Value().isAuto) cells.push_back(s.Value().cellPosition);
                });
        }
        // Clicked when the count is 419, so the next Frame() is the one that handles it, to match
        // the script line numbered 420.
        if (click && game.FrameCount() == kTapFrame - 1) {
            game.Click(static_cast<int>(click->x), static_cast<int>(click->y));
        }
        game.Frame();
    }
    return cells;
}

// A scripted tap and a click of the window at the same point of the screen
// reach the same doll in the same cell: the window, the script and the
// field's camera count screen points alike.
TEST(PointerInGameTest, AScriptedTapAndAWindowClickAtOnePointReachTheSameCell) {
    // The leading number is the frame the command runs on, as in the tap line built further down.
    const std::string spawn = "1 unit.spawnBox 6 None 1\n";

    // Where a doll stands once the spawned dolls have landed.
    engine::Vec2 point;
    game::Int2 cell;
    {
        engine::io::testing::TempFolder folder("poppet-pointer-probe");
        WindowedGame probe(folder.Path(), WriteScript(folder.Path(), spawn));
        ASSERT_NE(probe.input, nullptr) << "the headless front end opens";
        while (probe.FrameCount() < kTapFrame - 1) probe.Frame();
        game::GridRoomController* room = probe.Room();
        ASSERT_NE(room, nullptr);
        auto* camera = probe.engine.FindObjectOfType<game::OrthographicCamera>();
        auto& overUi = probe.Scene().Resolve<game::IPointerOverUi>();
        bool found = false;
        for (game::UnitController* unit : room->UnitsOnFiled()) {
            const engine::Vec3 screen = camera->WorldToScreenPoint(unit->Position());
            // The script and the click both take whole numbers. Rounding first means the later
            // casts change nothing: 539.6 becomes 540 here, where a bare cast would give 539. The
            // interface check uses the same rounded point.
            const engine::Vec2 rounded{std::round(screen.x), std::round(screen.y)};
            const bool touchable = unit->IsUnitColliderOn() || unit->IsBoxColliderOn();
            // A doll in flight would have moved on by the time of the tap, and a point under the
            // interface would not reach the field.
            if (touchable && !unit->IsInFlight() && !overUi.IsPointerOverUi(rounded)) {
                point = rounded;
                cell = unit->Data().gridPosition;
                found = true;
                break;
            }
        }
        ASSERT_TRUE(found) << "a doll stands on the field, clear of the interface";
    }

    struct Case {
        const char* how;
        bool scripted;
    };
    std::vector<std::vector<game::Int2>> reached;
    for (const Case c : {Case{"a scripted tap", true}, Case{"a window click", false}}) {
        SCOPED_TRACE(c.how);
        // A new folder for each run, so no save from the probe or the other case changes the
        // field.
        engine::io::testing::TempFolder folder("poppet-pointer");
        std::string script = spawn;
        if (c.scripted) {
            script += std::to_string(kTapFrame) + " tap " + std::to_string(static_cast<int>(point.x)) + " " +
                      std::to_string(static_cast<int>(point.y)) + "\n";
        }
        WindowedGame game(folder.Path(), WriteScript(folder.Path(), script));
        ASSERT_NE(game.input, nullptr);
        reached.push_back(TappedCells(game, c.scripted ? std::nullopt : std::optional<engine::Vec2>(point)));
        // Being an ASSERT, it also ensures that both lists are present and filled when they are
        // compared after the loop.
        ASSERT_FALSE(reached.back().empty()) << "the tap reached a doll";
        for (const game::Int2& tapped : reached.back()) EXPECT_EQ(tapped.ToString(), cell.ToString());
    }
    // Compares the whole lists, so the number and order of the announced taps must match too, not
    // just the cell.
    EXPECT_EQ(reached[0], reached[1]);
}

}  // namespace
