#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameArt.h"
#include "data/assets/GameData.h"
#include "data/localization/LocalizationDatabase.h"
#include "data/tables/core/TableImport.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/NullRenderer.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "app/GameSignals.h"
#include "shell/bindings/ScriptableInstaller.h"
#include "shell/settings/MergeSettings.h"
#include "tests/support/TempDataFolder.h"

// What tests and benchmarks that run the real game scene share: the
// repository's game data, default settings, the generated art and a data
// folder of their own. Nothing here depends on the test framework, so the
// benchmarks use it too.
namespace game::testing {

namespace fs = std::filesystem;

// The game data of the repository's assets, loaded once. A problem in the
// shipped data is thrown, so the first test or benchmark that needs it fails.
inline const GameData& TestGameData() {
    static const GameData* data = [] {
        auto loaded = std::make_unique<GameData>();
        const GameDataReport report = LoadGameData(*loaded, fs::path(POPPET_SOURCE_DIR) / "assets");
        if (!report.Ok()) {
            throw std::runtime_error("the shipped game data does not load: " +
                                     (report.problems.empty() ? std::string("?") : report.problems.front()));
        }
        return loaded.release();
    }();
    return *data;
}

// The merge settings with every member record at its defaults and an
// offline income of up to eight hours.
inline MergeSettings TestMergeSettings() {
    MergeSettings settings;
    settings.spawnSettings = SpawnSettings{};
    settings.roomSettings = RoomSettings{};
    settings.incomeSettings = IncomeSettings{};
    settings.swipeSettings = SwipeSettings{};
    OfflineTimeIncome offline;
    offline.max = TimeData(0, 8, 0, 0);
    settings.offlineTimeIncome = offline;
    settings.boxDropChance = BoxDropChance{};
    settings.giftDelayTime = GiftDelayTime{};
    return settings;
}

// The generated art, measured for a renderer that shows no pixels.
inline const engine::art::SpriteLibrary& TestArt() {
    static engine::render::NullRenderer renderer;
    static const engine::art::SpriteLibrary* art = [] {
        auto* library = new engine::art::SpriteLibrary();
        library->Build(renderer, app::GameArt());
        return library;
    }();
    return *art;
}

// Binds into the engine's project container what the game scene takes from
// it: the clock, the random source, the input system (when given), a signal
// bus with the game's signals, the merge settings and the data tables (as
// the game binds them), and adds the routine and tween systems. Everything
// given must outlive the engine.
inline engine::SignalBus& BindTestProject(engine::Engine& engine, engine::IClock& clock, engine::IRandom& random,
                                          MergeSettings& settings, engine::input::InputSystem* input) {
    // The shipped texts, as the game loads them.
    static LocalizationDatabase localization;
    static const bool textsLoaded = [] {
        const auto sheet = ReadWorksheetFile(
            std::filesystem::path(POPPET_SOURCE_DIR) / "assets" / "worksheets" / "localization" / "Data.csv",
            localization.KeyColumn(), nullptr);
        if (!sheet || !localization.UpdateDatabase(*sheet)) throw std::runtime_error("The shipped texts do not load");
        return true;
    }();
    (void)textsLoaded;
    engine::di::Container& project = engine.ProjectContainer();
    project.BindInstance<engine::IClock>(clock);
    project.BindInstance<engine::IRandom>(random);
    if (input != nullptr) project.BindInstance<engine::input::InputSystem>(*input);
    auto bus = std::make_shared<engine::SignalBus>();
    DeclareGameSignals(*bus);
    engine::SignalBus& signals = *bus;
    project.BindInstance<engine::SignalBus>(std::move(bus));
    project.BindInstance<MergeSettings>(settings);
    ScriptableInstaller assets(const_cast<GameData&>(TestGameData()), localization);
    project.Install(assets);
    engine.GetOrAddSystem<engine::RoutineRunner>();
    engine.GetOrAddSystem<engine::TweenManager>();
    return signals;
}

// Turns the log's console output off, for programs that print a table of
// their own; true, so that it can initialise a member ahead of the others.
inline bool SilenceConsoleLog() {
    engine::log::SetConsoleOutput(false);
    return true;
}

inline constexpr double kFrame = 1.0 / 60.0;

// An engine stepped by hand, frame by frame, with a manual clock that moves
// with it; the input system and the merge settings it is given outlive it.
class SteppedEngine {
public:
    explicit SteppedEngine(engine::ManualClock& clock) : clock_(clock) {}

    // One frame of the game.
    void Frame(double seconds = kFrame) {
        clock_.Advance(seconds);
        engine.Step(seconds);
    }
    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Runs frames until the given seconds of game time have passed.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    engine::input::InputSystem input;
    MergeSettings settings = TestMergeSettings();
    engine::Engine engine;

protected:
    engine::ManualClock& clock_;
};

}  // namespace game::testing
