#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/random/SystemRandom.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/units/UnitController.h"
#include "tests/support/FieldSession.h"

namespace {

using namespace game;
using game::testing::FieldSession;

// The game scene with the field and the save service in a data folder of
// its own, stepped by hand.
struct FieldUnderBench {
    explicit FieldUnderBench(bool withViews) : session(clock, random, Options(withViews)) {}

    void Frame() { session.Frame(); }
    GridRoomController& Room(int index) { return session.Room(index); }

    static FieldSession::Options Options(bool withViews) {
        FieldSession::Options options;
        options.withGestures = false;
        options.withViews = withViews;
        return options;
    }

    bool quiet = game::testing::SilenceConsoleLog();
    game::testing::TempDataFolder folder{"poppet-bench-field"};
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::SystemRandom random{11};
    FieldSession session;
    engine::Engine& engine = session.engine;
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
