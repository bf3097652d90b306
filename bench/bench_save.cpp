#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/ClipSynth.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileCommit.h"
#include "engine/io/FileWriteQueue.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "engine/json/Values.h"
#include "engine/log/Log.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "app/GameSignals.h"
#include "shell/save/LoadOrder.h"
#include "shell/save/SaveData.h"
#include "shell/save/SaveFiles.h"
#include "tests/support/FullScene.h"
#include "tests/support/SaveServiceRun.h"

// The main save of a player well into the game (every section filled),
// written and read back by the save service itself, each timed in the same
// run, iteration by iteration, beside the bare operation on the very same
// bytes: the counter x_bare is the game's time over the bare one.
namespace {

namespace fs = std::filesystem;
using engine::json::Json;
using game::testing::FullScene;

Json LargeNumber(double coefficient, int magnitude) { return Json{{"coefficient", coefficient}, {"magnitude", magnitude}}; }

game::SaveData RealisticSave() {
    game::SaveData save = game::SaveData::Fresh(638'712'864'000'000'000);

    Json rooms = Json::array();
    for (int room = 0; room < 3; ++room) {
        Json units = Json::array();
        for (int cell = 0; cell < 30; ++cell) {
            units.push_back({{"id", "unit-" + std::to_string(room) + "-" + std::to_string(cell % 12)},
                             {"level", cell % 12 + 1},
                             {"cellPosition", {{"x", cell % 5}, {"y", cell / 5}}},
                             {"isBox", cell % 4 == 0},
                             {"boxType", cell % 3},
                             {"boxTimer", {{"time", 12.5 + cell}, {"isPaused", false}}}});
        }
        rooms.push_back({{"roomId", "room-" + std::to_string(room)},
                         {"gridSize", {{"x", 5}, {"y", 6}}},
                         {"unitsData", units},
                         {"spawnTimer", {{"time", 3.25}, {"timerInitRange", {{"min", 5.0}, {"max", 8.0}}}}},
                         {"income", LargeNumber(152.75, 3)}});
    }
    save.rootData = {{"currentRoomIndex", 2}, {"roomsData", rooms}, {"swipeIncome", LargeNumber(12.0, 2)}};

    for (int i = 0; i < 12; ++i) {
        save.tutorialData.push_back({{"type", i % 8}, {"id", "light-" + std::to_string(i)}, {"isCompleted", i < 9},
                                     {"step", i}});
    }
    save.iapOfferSaveData = {{"acceptedOffers", {"starter", "gold_almanac"}}, {"acquiredOffers", {"magic_sword"}}};
    for (int i = 0; i < 150; ++i) {
        save.progressData.push_back({{"key", "unit-" + std::to_string(i / 12) + "-" + std::to_string(i % 12)},
                                     {"value", {{"isOpened", i < 100}, {"purchaseCount", i % 7}}}});
    }
    save.settingsData = {{"globalVolume", 1.0}, {"soundVolume", 0.75}, {"musicVolume", 0.5}, {"language", "En"}};
    save.playerProgressData = {{"level", 34}, {"experience", LargeNumber(421.5, 4)}};

    Json gods = Json::array();
    Json cells = Json::array();
    Json tasks = Json::array();
    Json polaroids = Json::array();
    for (int god = 0; god < 8; ++god) {
        const std::string id = "god-" + std::to_string(god);
        Json skills = Json::array();
        for (int skill = 1; skill <= 10; ++skill) {
            skills.push_back({{"type", skill}, {"level", skill % 5}, {"isExtraLevelBought", skill == 3}});
        }
        gods.push_back({{"id", id}, {"level", 10 + god}, {"skillPoints", god}, {"isOpened", god < 6},
                        {"skills", skills}});
        Json godCells = Json::array();
        for (int cell = 0; cell < 10; ++cell) {
            godCells.push_back({{"key", {{"x", cell % 5}, {"y", cell / 5}}},
                                {"value", {{"items", {{{"key", 1}, {"value", 2}}, {{"key", 2}, {"value", 1}}}}}}});
        }
        cells.push_back({{"key", id}, {"value", {{"items", godCells}}}});
        Json godTasks = Json::array();
        for (int task = 0; task < 4; ++task) {
            godTasks.push_back({{"taskId", "task-" + std::to_string(task)}, {"progress", task * 3},
                                {"isCompleted", task == 0}, {"reward", LargeNumber(5.5, 2)}});
        }
        tasks.push_back({{"key", id}, {"value", {{"tasks", godTasks}, {"delayTasks", Json::array()}}}});
        polaroids.push_back({{"id", id}, {"polaroids", {true, true, false, false, false, false}}});
    }
    save.metaGameData = {{"characters", gods}, {"currentCharacterIndex", 3}, {"adSkillPoints", 2}};
    save.gridCellsData = {{"items", cells}};
    save.dailyTasksServiceData = {{"characterTasks", {{"items", tasks}}}, {"lastResetTime", 638'712'000'000'000'000}};
    save.tableUpgradeServiceData = {{"items", {{{"type", 1}, {"level", 3}, {"isOpened", true}},
                                               {{"type", 2}, {"level", 1}, {"isOpened", true}},
                                               {{"type", 3}, {"level", 0}, {"isOpened", false}},
                                               {{"type", 4}, {"level", 0}, {"isOpened", false}}}}};
    save.polaroidSavedDataset = {{"characters", polaroids}};
    save.ritualAltarData = {{"ritualCount", 17}, {"regularOrder", {{"unitLevel", 14}, {"reward", LargeNumber(3.0, 3)}}},
                            {"specialOrder", {{"unitLevel", 20}}}};
    save.evilSpiritData = {{"isSpawned", true}, {"typeId", "spirit-2"}, {"health", 1520.5}, {"maxHealth", 2400.0}};
    save.feedbackData = {{"isProposed", false}};
    Json deals = Json::array();
    for (int slot = 0; slot < 6; ++slot) {
        deals.push_back({{"key", slot}, {"value", {{"dealId", "deal-" + std::to_string(slot)}, {"isBought", slot < 2}}}});
    }
    save.dailyDealsData = {{"dailyDeals", {{"items", deals}}}, {"resetTime", 638'712'000'000'000'000}};
    return save;
}

// A scratch data folder for the run.
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "poppet-bench-save-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
        engine::io::SetPersistentDataPath(path);
        engine::log::SetConsoleOutput(false);
        // The files are written as the shipped game writes them.
        engine::io::FileWriteQueue::Shared().SetBackground(true);
    }
    ~Folder() {
        engine::io::FileWriteQueue::Shared().SetBackground(false);
        engine::io::SetPersistentDataPath({});
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

// The owner of one main-save section, holding its live record.
class SectionOwner : public game::ISavedSection<Json> {
public:
    void Load(std::optional<Json> section) override { live = section.value_or(Json()); }
    const Json& GetSectionData() const override { return live; }
    Json live;
};

// The owner of a file of its own (the wallet).
class FileOwner : public game::ISavedData<Json>, public game::ILoadedData {
public:
    explicit FileOwner(std::string fileName) : fileName_(std::move(fileName)) {}
    std::string FileName() const override { return fileName_; }
    const Json& GetData() const override { return data; }
    void Load() override {
        std::optional<Json> stored;
        game::SaveDataService::TryGetData(game::SaveDataService::GetLocalPath(fileName_), stored);
        data = stored.value_or(Json::object());
    }
    void Change(const Json& value) {
        data = value;
        OnSaveData.Invoke(*this);
    }
    Json data = Json::object();

private:
    std::string fileName_;
};

// The game's signal bus, its signals declared.
struct GameBus {
    GameBus() { game::DeclareGameSignals(bus); }
    engine::SignalBus bus;
};

// The save service of a game whose every section holds the realistic save.
struct SavingGame {
    // `fill`: the owners hold the realistic save (else they take what loads).
    explicit SavingGame(bool fill = true) : run(clock, signals.bus) {
        const game::SaveData save = fill ? RealisticSave() : game::SaveData();
        for (const game::LoadStepInfo& info : game::LoadSteps()) {
            if (info.kind != game::ELoadStepKind::TakesSection) continue;
            auto& owner = sections.emplace_back(std::make_unique<SectionOwner>());
            owner->live = save.Section(*info.section);
            run.save->AddSection(info.step, *owner);
            if (info.step == game::ELoadStep::RootController) root = owner.get();
        }
        run.save->AddComponent(game::ELoadStep::WalletService, wallet);
        run.Step();
    }
    engine::ManualClock clock;
    GameBus signals;
    game::testing::SaveServiceRun run;
    std::vector<std::unique_ptr<SectionOwner>> sections;
    SectionOwner* root = nullptr;
    FileOwner wallet{"Wallet data"};
};

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Times `game` and `bare` one after the other in every iteration; the
// benchmark's time is the game's.
template <class Game, class Bare>
void Compare(benchmark::State& state, Game&& game, Bare&& bare) {
    double gameSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game();
        const auto between = std::chrono::steady_clock::now();
        bare();
        const auto end = std::chrono::steady_clock::now();
        gameSeconds += Seconds(start, between);
        bareSeconds += Seconds(between, end);
        state.SetIterationTime(Seconds(start, between));
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareSeconds / runs * 1e6;
    state.counters["x_bare"] = bareSeconds > 0.0 ? gameSeconds / bareSeconds : 0.0;
}

// The bare replace of a file: write, optionally flush, rename, optionally
// flush the folder; nothing else.
void BareReplace(const fs::path& target, const std::string& bytes, bool flush) {
    const fs::path temp = target.string() + ".bare";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (flush) ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), target.c_str());
    if (flush) {
        const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
}

// The full world (three rooms of 105 dolls, tests/support/FullScene.h)
// played into its steady state in the current data folder and quit, so that
// its save files are there to load; answers its dolls.
int WriteFullWorld() {
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::SystemRandom random{11};
    game::testing::SessionRemote remote;
    game::testing::GameSession session(clock, random, remote, {}, true);
    game::testing::FullScene::Fill(session);
    session.Run(game::testing::FullScene::kSettleSeconds);
    const int dolls = session.DollCount();
    session.Quit();
    return dolls;
}

std::size_t FileSize(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<std::size_t>(size);
}

// A data folder holding the full world's save files, and the save service
// of a game that loaded them: every main-save section holds the world's own
// record (its 105 dolls), so the main save it writes is the world's.
struct LoadedWorld {
    LoadedWorld() : dolls(WriteFullWorld()), loadedBytes(FileSize(mainFile)) { saving.emplace(false); }
    // The main save's bytes as the game wrote them last.
    std::string MainText() const {
        saving->run.save->WaitForWrites();
        return engine::io::ReadAllText(mainFile).value_or(std::string());
    }
    // Counters of the sizes: the main save loaded, the one the game wrote,
    // and the bare write's.
    void Report(benchmark::State& state, const std::string& bareText) const {
        state.counters["dolls"] = dolls;
        state.counters["loaded_bytes"] = static_cast<double>(loadedBytes);
        state.counters["game_bytes"] = static_cast<double>(FileSize(mainFile));
        state.counters["bare_bytes"] = static_cast<double>(bareText.size());
    }
    // Moves the world's current room, a change the main save holds.
    void Change() {
        if (saving->root != nullptr) saving->root->live["currentRoomIndex"] = ++changes % 3;
    }
    Folder folder;
    fs::path mainFile = game::SaveFilePath("saves");
    int dolls = 0;
    std::size_t loadedBytes = 0;
    int changes = 0;
    std::optional<SavingGame> saving;
};

// A main save during play of the loaded full world, as the service makes it
// at the end of a frame in which the world changed: the text straight from
// the live records, handed to the background writer, which replaces the file
// atomically and flushes it at the service's pace (the game's thread waits
// for neither). Beside it the bare write and rename of the same bytes (the
// main save as the game wrote it), without a flush.
void BM_MainSave_DuringPlay(benchmark::State& state) {
    LoadedWorld world;
    world.Change();
    world.saving->run.save->CallSaveData();
    world.saving->run.Step();
    const std::string text = world.MainText();
    const fs::path bare = world.folder.path / "bare.json";
    // The writes are counted by the writer (a hook of Files.h would make
    // the writes the caller's own).
    engine::io::FileWriteQueue& queue = engine::io::FileWriteQueue::Shared();
    queue.WaitForWrites();
    const std::uint64_t finishedBefore = queue.Finished();
    Compare(
        state,
        [&] {
            world.Change();
            world.saving->run.save->CallSaveData();
            world.saving->run.Step();
        },
        [&] { BareReplace(bare, text, false); });
    queue.WaitForWrites();
    world.Report(state, text);
    // Frames the writer was behind merge into one commit, so this may be
    // under one.
    state.counters["writes/iter"] =
        static_cast<double>(queue.Finished() - finishedBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MainSave_DuringPlay)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The main save of a pause or a quit of the loaded full world, flushed to
// disk before it returns, beside the bare write + flush + rename + flush of
// the folder of the same bytes.
void BM_MainSave_OnPause(benchmark::State& state) {
    LoadedWorld world;
    world.saving->clock.Advance(1.0);
    world.saving->run.save->OnApplicationPause(true);
    const std::string text = world.MainText();
    const fs::path bare = world.folder.path / "bare.json";
    Compare(
        state,
        [&] {
            world.saving->clock.Advance(1.0);
            world.saving->run.save->OnApplicationPause(true);
        },
        [&] { BareReplace(bare, text, true); });
    world.Report(state, text);
}
BENCHMARK(BM_MainSave_OnPause)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A request for a main save of the loaded full world in a frame in which
// nothing it holds changed: the text is built and compared, nothing is
// written.
void BM_MainSave_Unchanged(benchmark::State& state) {
    LoadedWorld world;
    const std::string text = world.MainText();
    const fs::path bare = world.folder.path / "bare.json";
    Compare(
        state,
        [&] {
            world.saving->clock.Advance(1.0);
            world.saving->run.save->CallSaveData();
            world.saving->run.Step();
        },
        [&] { BareReplace(bare, text, false); });
    world.Report(state, text);
}
BENCHMARK(BM_MainSave_Unchanged)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The wallet file of one tap's gold, as the service writes it: handed to
// the background writer, which replaces the file without a flush of its own.
// Beside it the bare flushed replace every tap used to pay.
void BM_WalletWrite_OneTapsGold(benchmark::State& state) {
    Folder folder;
    SavingGame saving;
    const fs::path bare = folder.path / "bare wallet.json";
    double gold = 0.0;
    std::string bareText;
    Compare(
        state,
        [&] {
            gold += 1.5;
            saving.wallet.Change(Json{{"gold", LargeNumber(gold, 1)}, {"crystal", 40}});
            bareText = game::ComponentFileText(saving.wallet.data);
        },
        [&] { BareReplace(bare, bareText, true); });
}
BENCHMARK(BM_WalletWrite_OneTapsGold)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The commit the background writer makes of one frame that changed the main
// save of the full world and two component files (temporary files, the
// record, the renames, the record removed), without a flush, as during play;
// beside it the bare write and rename of the same bytes, file by file.
void BM_FrameCommit_ThreeFiles(benchmark::State& state) {
    LoadedWorld world;
    const Folder& folder = world.folder;
    const std::vector<fs::path> targets = {folder.path / "saves.json", folder.path / "Wallet data.json",
                                           folder.path / "Skulls saved data.json"};
    const std::vector<fs::path> bare = {folder.path / "bare saves.json", folder.path / "bare wallet.json",
                                        folder.path / "bare skulls.json"};
    const std::vector<std::string> texts = {
        world.MainText(),
        game::ComponentFileText(Json{{"gold", LargeNumber(152.5, 4)}, {"crystal", 40}}),
        game::ComponentFileText(Json{{"skulls", 17}, {"total", 230}})};
    std::vector<engine::io::CommitEntry> entries;
    for (std::size_t i = 0; i < targets.size(); ++i) entries.push_back({&targets[i], texts[i]});
    engine::io::FileCommit commit;
    engine::io::WriteFailure failure;
    Compare(
        state, [&] { commit.Run(entries, engine::io::DiskFlush::Later, failure); },
        [&] {
            for (std::size_t i = 0; i < bare.size(); ++i) BareReplace(bare[i], texts[i], false);
        });
    std::size_t bytes = 0;
    for (const std::string& text : texts) bytes += text.size();
    state.counters["commit_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FrameCommit_ThreeFiles)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The service's load of the full world's main save: read, parse and hand
// every owner its section, beside a bare parse of the same bytes from memory.
void BM_MainSave_Load(benchmark::State& state) {
    LoadedWorld world;
    const std::string text = world.MainText();
    const std::size_t bom = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    const std::string body = text.substr(bom);
    world.saving.reset();
    Compare(
        state,
        [&] {
            SavingGame loading(false);
            benchmark::DoNotOptimize(loading.root->live);
        },
        [&] {
            Json parsed = Json::parse(body);
            benchmark::DoNotOptimize(parsed);
        });
    world.Report(state, text);
}
BENCHMARK(BM_MainSave_Load)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The main save's text alone, from a record of its sections, without any file.
void BM_MainSave_TextOnly(benchmark::State& state) {
    const game::SaveData save = RealisticSave();
    for (auto _ : state) {
        std::string text = game::MainFileText(save);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_MainSave_TextOnly)->Unit(benchmark::kMicrosecond);

// The game started again over the main save of the full world (three rooms
// of 105 dolls, tests/support/FullScene.h): the service's load, every
// owner's section and the world built from it, up to the first frame of the
// game scene. Beside it the bare read and parse of the same main save.
// As the headless binary starts, the files go to the background writer and
// no clip is synthesised; otherwise the game's thread writes them itself and
// synthesises the spirits' sounds.
void LoadAndBuildWorld(benchmark::State& state, bool asHeadlessBinary) {
    const bool quiet = game::testing::SilenceConsoleLog();
    benchmark::DoNotOptimize(quiet);
    game::testing::TempDataFolder folder("poppet-bench-load");
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::SystemRandom random{11};
    game::testing::SessionRemote remote;
    std::optional<game::testing::GameSession> session;
    session.emplace(clock, random, remote, game::testing::GameSession::PreBuild{}, true);
    game::testing::FullScene::Fill(*session);
    session->Run(game::testing::FullScene::kSettleSeconds);
    const int dolls = session->DollCount();
    session->Quit();
    session.reset();
    const fs::path mainFile = game::SaveFilePath("saves");
    int loadedDolls = 0;
    double gameSeconds = 0.0;
    double bareSeconds = 0.0;
    // The files the load writes, up to the first frame, counted in the
    // first run (the hook makes the writes the caller's own, so it is not
    // set while the load is timed).
    int writesAtLoad = 0;
    engine::io::SetAtomicWriteHook([&writesAtLoad](engine::io::AtomicWriteStep step) {
        if (step == engine::io::AtomicWriteStep::Renamed) ++writesAtLoad;
        return true;
    });
    session.emplace(clock, random, remote, game::testing::GameSession::PreBuild{}, true);
    engine::io::SetAtomicWriteHook({});
    session.reset();
    engine::io::FileWriteQueue& queue = engine::io::FileWriteQueue::Shared();
    queue.SetBackground(asHeadlessBinary);
    engine::audio::SetClipSynthesis(!asHeadlessBinary);
    for (auto _ : state) {
        // What the last run handed the writer lands before the next start.
        queue.WaitForWrites();
        const auto start = std::chrono::steady_clock::now();
        session.emplace(clock, random, remote, game::testing::GameSession::PreBuild{}, true);
        const auto between = std::chrono::steady_clock::now();
        // The writer's work is over before the bare read starts, so that it
        // does not share the machine with it.
        queue.WaitForWrites();
        const auto bareStart = std::chrono::steady_clock::now();
        const std::string text = engine::io::ReadAllText(mainFile).value_or(std::string());
        const std::size_t body = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
        Json parsed = Json::parse(text.begin() + static_cast<std::ptrdiff_t>(body), text.end());
        benchmark::DoNotOptimize(parsed);
        const auto end = std::chrono::steady_clock::now();
        gameSeconds += Seconds(start, between);
        bareSeconds += Seconds(bareStart, end);
        state.SetIterationTime(Seconds(start, between));
        loadedDolls = session->DollCount();
        // The session ends outside both times, before the next start.
        session.reset();
    }
    queue.WaitForWrites();
    queue.SetBackground(false);
    engine::audio::SetClipSynthesis(true);
    const double runs = static_cast<double>(state.iterations());
    state.counters["bare_us"] = bareSeconds / runs * 1e6;
    state.counters["x_bare"] = bareSeconds > 0.0 ? gameSeconds / bareSeconds : 0.0;
    state.counters["dolls"] = dolls;
    state.counters["dolls_loaded"] = loadedDolls;
    state.counters["writes_at_load"] = writesAtLoad;
    std::error_code error;
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(mainFile, error));
}
void BM_MainSave_LoadAndBuildWorld(benchmark::State& state) { LoadAndBuildWorld(state, false); }
BENCHMARK(BM_MainSave_LoadAndBuildWorld)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

void BM_MainSave_LoadAndBuildWorld_Headless(benchmark::State& state) { LoadAndBuildWorld(state, true); }
BENCHMARK(BM_MainSave_LoadAndBuildWorld_Headless)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

// The main save of a pause of the game itself, started again over the full
// world: the real owners' records (every doll, god and booster) turned into
// the text and flushed to disk, beside the bare write + flush + rename +
// flush of the folder of the same bytes.
void BM_MainSave_OnPause_LoadedGame(benchmark::State& state) {
    const bool quiet = game::testing::SilenceConsoleLog();
    benchmark::DoNotOptimize(quiet);
    game::testing::TempDataFolder folder("poppet-bench-pause");
    const FullScene::BackgroundWrites background;
    const int dolls = WriteFullWorld();
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::SystemRandom random{11};
    game::testing::SessionRemote remote;
    game::testing::GameSession session(clock, random, remote, {}, true);
    const fs::path mainFile = game::SaveFilePath("saves");
    const std::size_t loadedBytes = FileSize(mainFile);
    clock.Advance(1.0);
    session.save->OnApplicationPause(true);
    const std::string text = engine::io::ReadAllText(mainFile).value_or(std::string());
    const fs::path bare = folder.Path() / "bare.json";
    Compare(
        state,
        [&] {
            clock.Advance(1.0);
            session.save->OnApplicationPause(true);
        },
        [&] { BareReplace(bare, text, true); });
    state.counters["dolls"] = dolls;
    state.counters["dolls_loaded"] = session.DollCount();
    state.counters["loaded_bytes"] = static_cast<double>(loadedBytes);
    state.counters["game_bytes"] = static_cast<double>(FileSize(mainFile));
    state.counters["bare_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_MainSave_OnPause_LoadedGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
