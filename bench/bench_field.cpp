#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/assets/GameData.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/random/SystemRandom.h"
#include "engine/render/NullRenderer.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "field/FieldInstaller.h"
#include "field/view/FieldViews.h"
#include "field/world/RootController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/signals/GameSignals.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/MergeSettings.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

const GameData& BenchGameData() {
    static const GameData* data = [] {
        auto* loaded = new GameData();
        LoadGameData(*loaded, fs::path(__FILE__).parent_path().parent_path() / "assets");
        return loaded;
    }();
    return *data;
}

const engine::art::SpriteLibrary& BenchArt() {
    static engine::render::NullRenderer renderer;
    static const engine::art::SpriteLibrary* art = [] {
        auto* library = new engine::art::SpriteLibrary();
        library->Build(renderer);
        return library;
    }();
    return *art;
}

// The game scene with the field and the save service in a data folder of
// its own, stepped by hand.
struct FieldUnderBench {
    explicit FieldUnderBench(bool withViews) {
        engine::log::SetConsoleOutput(false);
        std::string pattern = (fs::temp_directory_path() / "poppet-bench-field-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) folder = pattern;
        engine::io::SetPersistentDataPath(folder);

        settings.incomeSettings = IncomeSettings{};
        settings.roomSettings = RoomSettings{};
        settings.swipeSettings = SwipeSettings{};
        const GameData& data = BenchGameData();
        auto& project = engine.ProjectContainer();
        project.BindInstance<engine::IClock>(clock);
        project.BindInstance<engine::IRandom>(random);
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
        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, {[this, withViews](engine::Scene& scene) {
            engine::di::Container& container = scene.Container();
            if (withViews) {
                container.BindInstance<IFieldViews>(
                    std::shared_ptr<IFieldViews>(std::make_shared<FieldViews>(BenchArt(), &BenchGameData().resources)));
            }
            InstallFieldServices(container);
            save = &scene.Create<SaveDataService>();
            container.BindInstance<SaveDataService>(*save);
            auto& camera = scene.Create<OrthographicCamera>();
            container.BindInstance<OrthographicCamera>(camera);
            root = BuildField(scene).root;
        }}});
        engine.Scenes().LoadScene(1);
        Frame();
    }
    ~FieldUnderBench() {
        engine.Scenes().ActiveScene()->Unload();
        engine::io::SetPersistentDataPath({});
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine.Step(1.0 / 60.0);
    }
    GridRoomController& Room(int index) { return *root->GetWorldController()->RoomControllers().at(static_cast<std::size_t>(index)); }

    fs::path folder;
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::SystemRandom random{11};
    MergeSettings settings;
    engine::Engine engine;
    engine::SignalBus* signals = nullptr;
    SaveDataService* save = nullptr;
    RootController* root = nullptr;
};

// One merge through the whole road: the drop of a dragged doll on an equal
// doll, the merge, the result in the target's cell, and the data-changed
// signals that ask for a save. Setting the pair up and ending the flight are
// not counted.
void MergeThroughDrop(benchmark::State& state) {
    FieldUnderBench field(false);
    GridRoomController& room = field.Room(0);
    engine::TweenManager& tweens = engine::TweenManager::Of(field.engine);
    std::int64_t merges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        UnitController* source = room.SpawnUnit(SpawnUnitContext(3, {}, EBoxType::None, false)).Get();
        UnitController* target = room.SpawnUnit(SpawnUnitContext(3, {}, EBoxType::None, false)).Get();
        const engine::Vec3 onTarget = target->Position();
        source->StartDrag();
        source->SetPosition(onTarget);
        source->Drag();
        const std::size_t before = room.UnitsOnFiled().size();
        state.ResumeTiming();

        source->FinishMove();

        state.PauseTiming();
        if (room.UnitsOnFiled().size() + 1 != before) state.SkipWithError("the drop did not merge");
        ++merges;
        tweens.KillAll(true);
        for (UnitController* unit : room.UnitsOnFiled()) room.DeleteUnit(*unit);
        if (merges % 64 == 0) field.Frame();
        state.ResumeTiming();
    }
    state.counters["merges/s"] = benchmark::Counter(static_cast<double>(merges), benchmark::Counter::kIsRate);
}
BENCHMARK(MergeThroughDrop)->Unit(benchmark::kMicrosecond);

// Fills every room of the world to its largest grid, a third of the dolls boxed
// and one offer box counting down in each room.
void FillWorld(FieldUnderBench& field) {
    for (int r = 0; r < 3; ++r) {
        GridRoomController& room = field.Room(r);
        while (room.CanUpgradeGrid()) room.UpgradeGrid();
        room.SpawnUnit(SpawnUnitContext(room.StartLevel() + 2, {}, EBoxType::LOOT_CHEST_OFFER, false));
        int i = 0;
        while (room.ExistFreeCell()) {
            const EBoxType box = i % 3 == 0 ? EBoxType::Common : EBoxType::None;
            room.SpawnUnit(SpawnUnitContext(room.StartLevel() + i % 14, {}, box, false));
            ++i;
        }
    }
    for (int i = 0; i < 60; ++i) field.Frame();
}

// One frame of a world whose three rooms are full: every doll's countdown
// and animator, the idle-income wave, the routines and tweens.
void FullWorldFrame(benchmark::State& state) {
    FieldUnderBench field(state.range(0) != 0);
    FillWorld(field);
    int dolls = 0;
    for (int r = 0; r < 3; ++r) dolls += static_cast<int>(field.Room(r).UnitsOnFiled().size());
    for (auto _ : state) field.Frame();
    state.counters["dolls"] = dolls;
}
BENCHMARK(FullWorldFrame)->Arg(0)->Arg(1)->ArgName("views")->Unit(benchmark::kMicrosecond);

}  // namespace
