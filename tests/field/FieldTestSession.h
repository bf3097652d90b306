#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/GameData.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/render/NullRenderer.h"
#include "field/view/FieldViews.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/random/SystemRandom.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "field/FieldInstaller.h"
#include "field/core/FieldPhysics.h"
#include "field/gifts/GiftService.h"
#include "field/input/MoveManager.h"
#include "field/progress/ProgressManager.h"
#include "field/services/NeutralFieldServices.h"
#include "field/world/RootController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/gestures/GestureController.h"
#include "foundation/gestures/PointerInputManager.h"
#include "foundation/signals/GameSignals.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"

namespace game::testing {

namespace fs = std::filesystem;

inline constexpr double kFrame = 1.0 / 60.0;

// The game data of the repository's assets, loaded once.
inline const GameData& TestGameData() {
    static const GameData* data = [] {
        auto* loaded = new GameData();
        const GameDataReport report = LoadGameData(*loaded, fs::path(POPPET_SOURCE_DIR) / "assets");
        EXPECT_TRUE(report.Ok()) << (report.problems.empty() ? "" : report.problems.front());
        return loaded;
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

// A game scene with the field and the save service, run by hand: the
// clock, the random source and the data folder outlive sessions, so a second
// session over the same folder is the game started again.
struct FieldSessionOptions {
    bool withGestures = true;
    // Put the generated art's pictures on the field.
    bool withViews = false;
    // Binds services of the test's own in the scene before the field's stand-ins.
    std::function<void(engine::di::Container&)> bind;
};

// The generated art, measured for a renderer that shows no pixels.
inline const engine::art::SpriteLibrary& TestArt() {
    static engine::render::NullRenderer renderer;
    static const engine::art::SpriteLibrary* art = [] {
        auto* library = new engine::art::SpriteLibrary();
        library->Build(renderer);
        return library;
    }();
    return *art;
}

class FieldSession {
public:
    using Options = FieldSessionOptions;

    FieldSession(engine::ManualClock& clock, engine::IRandom& random, Options options = {}) : clock_(clock) {
        const GameData& data = TestGameData();
        auto& project = engine.ProjectContainer();
        project.BindInstance<engine::IClock>(clock);
        project.BindInstance<engine::IRandom>(random);
        project.BindInstance<engine::input::InputSystem>(input);
        auto bus = std::make_shared<engine::SignalBus>();
        DeclareGameSignals(*bus);
        signals = bus.get();
        project.BindInstance<engine::SignalBus>(std::move(bus));
        project.BindInstance<MergeSettings>(settings);
        const GameTables& tables = data.tables;
        project.BindInstance<MergeChainDatabase>(const_cast<MergeChainDatabase&>(tables.mergeChains));
        project.BindInstance<MergeNodeDatabase>(const_cast<MergeNodeDatabase&>(tables.mergeNodes));
        project.BindInstance<UnitDatabase>(const_cast<UnitDatabase&>(tables.units));
        project.BindInstance<RoomNodeDatabase>(const_cast<RoomNodeDatabase&>(tables.roomNodes));
        project.BindInstance<WorldNodeDatabase>(const_cast<WorldNodeDatabase&>(tables.worldNodes));
        project.BindInstance<WorldChainDatabase>(const_cast<WorldChainDatabase&>(tables.worldChain));
        project.BindInstance<CellStoreDatabase>(const_cast<CellStoreDatabase&>(tables.cellStore));
        project.BindInstance<ResourceDatabase>(const_cast<ResourceDatabase&>(data.resources));
        engine.GetOrAddSystem<engine::RoutineRunner>();
        engine.GetOrAddSystem<engine::TweenManager>();

        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, {[this, options](engine::Scene& scene) {
                                                                   Build(scene, options);
                                                               }}});
        engine.Scenes().LoadScene(1);
        Frame();
    }

    // One frame of the game; the clocks move with it.
    void Frame(double seconds = kFrame) {
        clock_.Advance(seconds);
        engine.Step(seconds);
    }
    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    // Runs frames until the given seconds have passed.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    WorldController& World() const { return *root->GetWorldController(); }
    GridRoomController& Room(int index) const { return *World().RoomControllers().at(static_cast<std::size_t>(index)); }

    // The main save as the save service writes it now.
    engine::json::Json SavedNow() {
        save->OnApplicationQuit();
        std::string error;
        auto text = engine::io::ReadAllText(SaveDataService::GetLocalPath(SaveDataService::FileName));
        auto parsed = engine::json::Parse(text.value_or(""), &error);
        EXPECT_TRUE(parsed.has_value()) << error;
        return parsed.value_or(engine::json::Json());
    }

    // The screen point of a world point.
    engine::Vec2 ScreenOf(engine::Vec2 world) const { return camera->WorldToScreenPoint({world.x, world.y, 0.0f}).XY(); }

    engine::input::InputSystem input;
    MergeSettings settings = TestMergeSettings();
    engine::Engine engine;
    engine::SignalBus* signals = nullptr;
    SaveDataService* save = nullptr;
    OrthographicCamera* camera = nullptr;
    PointerInputManager* pointers = nullptr;
    GestureController* gestures = nullptr;
    RootController* root = nullptr;
    MoveManager* moves = nullptr;
    ProgressManager* progress = nullptr;
    GiftService* gifts = nullptr;
    LocalBlessedCells* blessed = nullptr;
    RecordedSpawnTimers* spawnTimers = nullptr;
    LoggedAttributionTracker* attribution = nullptr;
    FieldPhysics* physics = nullptr;

private:
    void Build(engine::Scene& scene, const Options& options) {
        engine::di::Container& container = scene.Container();
        auto blessedCells = std::make_shared<LocalBlessedCells>();
        blessed = blessedCells.get();
        container.BindInstance<IBlessedCells>(std::shared_ptr<IBlessedCells>(blessedCells));
        auto timers = std::make_shared<RecordedSpawnTimers>();
        spawnTimers = timers.get();
        container.BindInstance<ISpawnTimers>(std::shared_ptr<ISpawnTimers>(timers));
        auto tracker = std::make_shared<LoggedAttributionTracker>();
        attribution = tracker.get();
        container.BindInstance<IAttributionTracker>(std::shared_ptr<IAttributionTracker>(tracker));
        if (options.bind) options.bind(container);
        if (options.withViews) {
            container.BindInstance<IFieldViews>(
                std::shared_ptr<IFieldViews>(std::make_shared<FieldViews>(TestArt(), &TestGameData().resources)));
        }
        InstallFieldServices(container);
        physics = container.TryResolve<FieldPhysics>();

        save = &scene.Create<SaveDataService>();
        container.BindInstance<SaveDataService>(*save);
        camera = &scene.Create<OrthographicCamera>();
        container.BindInstance<OrthographicCamera>(*camera);
        if (options.withGestures) {
            pointers = &scene.Create<PointerInputManager>();
            pointers->SetDevices(true, true, true);
            container.BindInstance<PointerInputManager>(*pointers);
            gestures = &scene.Create<GestureController>(pointers->GetHandle<PointerInputManager>());
            container.BindInstance<GestureController>(*gestures);
        }
        const FieldObjects objects = BuildField(scene);
        root = objects.root;
        moves = objects.moves;
        progress = objects.progress;
        gifts = objects.gifts;
    }

    engine::ManualClock& clock_;
};

// A test with its own data folder, clock and random source.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "poppet-field-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        engine::io::SetPersistentDataPath(folder);
    }
    void TearDown() override {
        engine::io::SetPersistentDataPath({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Deletes every save file: the next session is a new game.
    void ForgetSaves() {
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    }

    std::unique_ptr<FieldSession> NewSession(FieldSession::Options options = {}) {
        return std::make_unique<FieldSession>(clock, random, options);
    }

    fs::path folder;
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::ScriptedRandom random{std::make_shared<engine::SystemRandom>(7)};
};

}  // namespace game::testing
