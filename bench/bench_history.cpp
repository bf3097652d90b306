#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "economy/gameevents/GameEventService.h"
#include "engine/io/Files.h"
#include "engine/io/FileWriteQueue.h"
#include "engine/json/Record.h"
#include "shell/save/SaveFiles.h"
#include "tests/support/FullScene.h"

// What a long history costs: the full world (tests/support/FullScene.h)
// started again over a file of game events of that many counters (the daily
// tasks, the achievements and the offers keep theirs there), each counter
// waiting for its goal. The frame and the main save must cost the same at 0,
// 1,000 and 20,000 events.
namespace {

namespace fs = std::filesystem;
using game::testing::FullScene;

// Writes the game event file of `count` counters into the data folder.
void WriteEventFile(int count) {
    game::gameevent::SavedData saved;
    saved.eventDataset.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        game::GameEventData record;
        record.type = game::EGameEventType::Counter;
        record.id = "history-" + std::to_string(i);
        record.targetValue = 1000;
        record.value = i % 1000;
        record.isAutoRemove = false;
        saved.eventDataset.push_back(std::move(record));
    }
    engine::io::AtomicWrite(game::SaveFilePath(game::GameEventService::SAVE_FILE_NAME),
                            game::ComponentFileText(engine::json::ToJson(saved)));
}

// The full world over a history of `events` game events, in its steady state.
struct WorldWithHistory {
    explicit WorldWithHistory(int events) {
        {
            game::testing::GameSession first(scene.clock, scene.random, scene.remote, {}, true);
            FullScene::Fill(first);
            first.Run(FullScene::kSettleSeconds);
            first.Quit();
        }
        WriteEventFile(events);
        session.emplace(scene.clock, scene.random, scene.remote, game::testing::GameSession::PreBuild{}, true);
        session->Run(5.0);
        if (auto* found = session->engine.FindObjectOfType<game::GameEventService>()) held = found->Count();
    }
    // A scene of its own folder; its session is not used.
    struct Scene {
        FullScene::BackgroundWrites backgroundWrites;
        bool quiet = game::testing::SilenceConsoleLog();
        game::testing::TempDataFolder folder{"poppet-bench-history"};
        engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
        engine::SystemRandom random{11};
        game::testing::SessionRemote remote;
    } scene;
    std::optional<game::testing::GameSession> session;
    std::size_t held = 0;
};

// One steady frame of the full world.
void BM_FrameWithEvents(benchmark::State& state) {
    WorldWithHistory world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.session->Frame();
    state.counters["events"] = static_cast<double>(world.held);
    state.counters["dolls"] = world.session->DollCount();
}
BENCHMARK(BM_FrameWithEvents)->Arg(0)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A frame that ends with a main save of the world (its current room moved),
// as every change of the world asks for, with what is written with it (the
// countdowns of the boosters and the game events), flushed in the background.
void BM_MainSaveWithEvents(benchmark::State& state) {
    WorldWithHistory world(static_cast<int>(state.range(0)));
    game::WorldController& rooms = world.session->World();
    int room = 0;
    for (auto _ : state) {
        rooms.SetCurrentRoom(world.session->Room(++room % 3));
        world.session->save->CallSaveData();
        world.session->Frame();
    }
    world.session->save->WaitForWrites();
    state.counters["events"] = static_cast<double>(world.held);
    std::error_code error;
    state.counters["event_file_bytes"] = static_cast<double>(
        fs::file_size(game::SaveFilePath(game::GameEventService::SAVE_FILE_NAME), error));
}
BENCHMARK(BM_MainSaveWithEvents)->Arg(0)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
