// Costs of the persistent-file layer: an atomic replace of a save-sized file
// next to a plain write of the same bytes, and turning a save-like record into
// text and back.
#include "engine/io/Files.h"
#include "engine/json/Serialize.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct FloatRange {
    float min = 0;
    float max = 0;
};
// The macro knows only the names listed here, so a field added to the struct must be added to its
// list too, or the benchmarks below would not cover it.
POPPET_RECORD(FloatRange, min, max)

struct TimerData {
    bool autoReset = false;
    bool isTimerFinished = true;
    bool useRange = false;
    float timerInitValue = -1.0f;
    float timer = 0;
    float previousFillAmount = 0;
    // Empty for two dolls out of three in RealisticSave, so the benchmarks meet both a present and
    // a missing range.
    std::optional<FloatRange> timerInitRange;
    std::int64_t startTimestamp = 0;
    float fullWorkSeconds = 0;
    bool isInitialized = false;
};
POPPET_RECORD(TimerData, autoReset, isTimerFinished, useRange, timerInitValue, timer, previousFillAmount,
              timerInitRange, startTimestamp, fullWorkSeconds, isInitialized)

struct UnitData {
    std::string id;
    int level = 1;
    bool isBoxed = false;
    int cellX = 0;
    int cellY = 0;
    TimerData boxTimer;
};
POPPET_RECORD(UnitData, id, level, isBoxed, cellX, cellY, boxTimer)

struct RoomData {
    std::string roomId;
    bool unlocked = false;
    double incomeCoefficient = 0;
    int incomeMagnitude = 0;
    std::vector<UnitData> units;
};
POPPET_RECORD(RoomData, roomId, unlocked, incomeCoefficient, incomeMagnitude, units)

struct SettingsData {
    float musicVolume = 1;
    float soundVolume = 1;
    std::string language = "en";
};
POPPET_RECORD(SettingsData, musicVolume, soundVolume, language)

struct SaveRecord {
    bool IsNewSaveDataFormat = true;
    std::int64_t saveTimestamp = 0;
    std::vector<RoomData> rooms;
    SettingsData settingsData;
    std::vector<int> finishedTutorials;
};
POPPET_RECORD(SaveRecord, IsNewSaveDataFormat, saveTimestamp, rooms, settingsData, finishedTutorials)

// A save of a player well into the game: 8 rooms of 30 dolls each.
SaveRecord RealisticSave() {
    // Every value is computed from the loop indices, so each call builds the same record and runs
    // stay comparable.
    SaveRecord save;
    save.saveTimestamp = 638412345678901234;
    for (int r = 0; r < 8; ++r) {
        // The braces fill the fields by position, so reordering RoomData's fields changes what
        // these values mean. Rooms 0 to 4 are unlocked, and r / 2 gives the magnitudes 0, 0, 1, 1,
        // 2, 2, 3, 3.
        RoomData room{"room_" + std::to_string(r), r < 5, 123.456 + r, r / 2, {}};
        for (int u = 0; u < 30; ++u) {
            // Also filled by position. Doll 14, for example, gets id doll_2, level 3, is boxed (14
            // % 7 is 0) and stands in cell (4, 2). The 30 dolls fill a grid of 5 by 6 cells, one
            // in each.
            UnitData unit{"doll_" + std::to_string(u % 12), 1 + u % 12, u % 7 == 0, u % 5, u / 5, {}};
            unit.boxTimer.timerInitValue = 12.5f;
            unit.boxTimer.timer = 0.1f * static_cast<float>(u);
            unit.boxTimer.startTimestamp = save.saveTimestamp - u * 10000000LL;
            unit.boxTimer.isInitialized = true;
            // Dolls 0, 3, 6 and so on up to 27 get a range: 10 in a room, 80 in the save.
            if (u % 3 == 0) unit.boxTimer.timerInitRange = FloatRange{10.0f, 15.5f};
            room.units.push_back(unit);
        }
        save.rooms.push_back(room);
    }
    save.finishedTutorials = {1, 2, 3, 5, 8, 13};
    return save;
}

// A temporary folder for one benchmark, removed when it ends.
class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string that ends with them.
        std::string pattern = (fs::temp_directory_path() / "poppet-bench-XXXXXX").string();
        // On failure path_ stays empty, which tells the destructor that there is nothing to
        // remove.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchFolder() {
        // The overload with an error code reports a failed removal instead of throwing, since an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

const std::string& SaveSizedBytes() {
    // Built on the first call and shared afterwards, so the atomic and plain writes use the same
    // 65,536 bytes.
    static const std::string bytes(64 * 1024, 'x');
    return bytes;
}

// The folder is made once, outside the timed loop. The first iteration creates the target and the
// later ones replace it.
void BM_AtomicWrite64K(benchmark::State& state) {
    BenchFolder folder;
    const fs::path target = folder.Path() / "saves.json";
    for (auto _ : state) {
        if (!engine::io::AtomicWrite(target, SaveSizedBytes())) state.SkipWithError("atomic write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * SaveSizedBytes().size()));
}
BENCHMARK(BM_AtomicWrite64K);

// The same bytes written straight over the file: open, write, close. With
// `sync` set the file is also flushed to disk, to show what the flush costs.
void PlainWrite(benchmark::State& state, bool sync) {
    BenchFolder folder;
    const fs::path target = folder.Path() / "saves.json";
    const std::string& bytes = SaveSizedBytes();
    for (auto _ : state) {
        // O_TRUNC empties the existing file before the new bytes arrive, so unlike a replace, the
        // old content is gone once the open succeeds.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        // The order matters: nothing is written without a descriptor, and the flush runs only
        // after a full write. A short write counts as a failure, and the signed cast lets a result
        // of -1 compare correctly.
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            (sync && ::fsync(fd) != 0)) {
            state.SkipWithError("plain write failed");
        }
        // Reached after a failed write or flush as well, so the descriptor is released in every
        // iteration that opened one.
        if (fd >= 0) ::close(fd);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_PlainWrite64K(benchmark::State& state) { PlainWrite(state, false); }
BENCHMARK(BM_PlainWrite64K);

void BM_PlainWriteSynced64K(benchmark::State& state) { PlainWrite(state, true); }
BENCHMARK(BM_PlainWriteSynced64K);

void BM_SaveRecordToTextAndParse(benchmark::State& state) {
    // Converted once before the loop, so the time covers only tree to text and text to tree, not
    // the conversion of the record's fields.
    const engine::json::Json json = engine::json::ToJson(RealisticSave());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = engine::json::ToFileText(json);
        std::optional<engine::json::Json> parsed = engine::json::Parse(text);
        benchmark::DoNotOptimize(parsed);
        // Kept outside the loop because text ends with each iteration; the tree does not change,
        // so the last size stands for all.
        bytes = text.size();
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
    // Counts the text once per iteration, although it is both written and parsed in that time.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveRecordToTextAndParse);

// The whole trip a save takes: record to text, text back to record.
void BM_SaveRecordSerializeAndDeserialize(benchmark::State& state) {
    const SaveRecord save = RealisticSave();
    for (auto _ : state) {
        const std::string text = engine::json::Serialize(save);
        // Unlike the benchmark above, this one also pays for turning fields into text and filling
        // a new SaveRecord from it.
        std::optional<SaveRecord> read = engine::json::Deserialize<SaveRecord>(text);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_SaveRecordSerializeAndDeserialize);

}  // namespace
