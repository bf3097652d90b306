#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "engine/json/Values.h"
#include "engine/log/Log.h"
#include "shell/save/SaveData.h"
#include "shell/save/SaveFiles.h"

// The main save of a player well into the game (every section filled),
// written and read back the way the save service does it, next to a plain
// write and a plain parse of the very same bytes.
namespace {

namespace fs = std::filesystem;
using engine::json::Json;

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
    }
    ~Folder() {
        engine::io::SetPersistentDataPath({});
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

void BM_MainSave_SerialiseAndAtomicWrite(benchmark::State& state) {
    Folder folder;
    const game::SaveData save = RealisticSave();
    const fs::path target = game::SaveFilePath("saves");
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The copy stands for the owners turning their live records into JSON.
        game::SaveData record = save;
        const std::string text = game::MainFileText(std::move(record));
        bytes = text.size();
        if (!engine::io::AtomicWrite(target, text)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MainSave_SerialiseAndAtomicWrite)->Unit(benchmark::kMicrosecond);

void BM_MainSave_ReadBack(benchmark::State& state) {
    Folder folder;
    const fs::path target = game::SaveFilePath("saves");
    const std::string text = game::MainFileText(RealisticSave());
    engine::io::AtomicWrite(target, text);
    for (auto _ : state) {
        std::optional<Json> stored = game::ReadSaveFile(target);
        game::SaveData save;
        if (!stored || !engine::json::FromJson(*stored, save)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_MainSave_ReadBack)->Unit(benchmark::kMicrosecond);

// The same bytes written in place with stdio: no temporary file, no flush to disk.
void BM_Plain_WriteSameBytes(benchmark::State& state) {
    Folder folder;
    const fs::path target = folder.path / "plain.json";
    const std::string text = game::MainFileText(RealisticSave());
    for (auto _ : state) {
        std::FILE* file = std::fopen(target.c_str(), "wb");
        if (file == nullptr) {
            state.SkipWithError("open failed");
            break;
        }
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Plain_WriteSameBytes)->Unit(benchmark::kMicrosecond);

// The same bytes parsed from memory, with no file read and no record built.
void BM_Plain_ParseSameBytes(benchmark::State& state) {
    const std::string text = game::MainFileText(RealisticSave()).substr(3);
    for (auto _ : state) {
        Json parsed = Json::parse(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Plain_ParseSameBytes)->Unit(benchmark::kMicrosecond);

// The main save's text alone, without any file: what the save service adds to
// a write besides the disk.
void BM_MainSave_SerialiseOnly(benchmark::State& state) {
    const game::SaveData save = RealisticSave();
    for (auto _ : state) {
        game::SaveData record = save;
        std::string text = game::MainFileText(std::move(record));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_MainSave_SerialiseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
