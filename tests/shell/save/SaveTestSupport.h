#pragma once

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/json/Record.h"
#include "engine/json/Text.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "app/GameSignals.h"
#include "shell/save/SaveDataService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/SaveServiceRun.h"

#include "tests/support/TempDataFolder.h"

namespace game::testing {

namespace fs = std::filesystem;
using engine::json::Json;
using Journal = std::vector<std::string>;

// The record every fake component keeps.
struct FakeRecord {
    int value = 0;
    std::string text;
};
POPPET_RECORD(FakeRecord, value, text)

// A component with a file of its own; notes when it loads.
class FakeFileOwner : public ISavedData<FakeRecord>, public ILoadedData {
public:
    FakeFileOwner(std::string name, std::string fileName, Journal& journal)
        : name_(std::move(name)), fileName_(std::move(fileName)), journal_(journal) {}

    std::string FileName() const override { return fileName_; }
    const FakeRecord& GetData() const override { return data; }

    void Load() override {
        journal_.push_back(name_);
        foundFile = SaveDataService::TryGetData(SaveDataService::GetLocalPath(fileName_), loaded);
        data = loaded.value_or(FakeRecord{});
        if (onLoad) onLoad();
    }

    // Changes the record and asks for its file to be written.
    void Change(int value, std::string text = "") {
        data.value = value;
        data.text = std::move(text);
        OnSaveData.Invoke(*this);
    }

    FakeRecord data;
    std::optional<FakeRecord> loaded;
    bool foundFile = false;
    std::function<void()> onLoad;

private:
    std::string name_;
    std::string fileName_;
    Journal& journal_;
};

// The owner of a main-save section, holding it as plain JSON.
class FakeSectionOwner : public ISavedSection<Json> {
public:
    FakeSectionOwner(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

    void Load(std::optional<Json> section) override {
        journal_.push_back(name_);
        loaded = true;
        handed = section;
        live = section.value_or(Json());
        if (onLoad) onLoad();
    }
    const Json& GetSectionData() const override { return live; }
    std::optional<Json> FreshSection() const override { return fresh; }

    bool loaded = false;
    std::optional<Json> handed;
    Json live;
    std::optional<Json> fresh;
    std::function<void()> onLoad;

private:
    std::string name_;
    Journal& journal_;
};

// An owner that only initialises at its place in the load.
class FakeInitializer {
public:
    FakeInitializer(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    void Initialize() { journal_.push_back(name_); }

private:
    std::string name_;
    Journal& journal_;
};

// One fake owner for every load step.
struct FakeCast {
    explicit FakeCast(Journal& journal) {
        for (const LoadStepInfo& info : LoadSteps()) {
            const std::string name(info.owner);
            switch (info.kind) {
                case ELoadStepKind::ReadsOwnFile:
                    files[info.step] = std::make_unique<FakeFileOwner>(name, std::string(info.fileName), journal);
                    break;
                case ELoadStepKind::TakesSection:
                    sections[info.step] = std::make_unique<FakeSectionOwner>(name, journal);
                    break;
                case ELoadStepKind::Initializes:
                    initializers[info.step] = std::make_unique<FakeInitializer>(name, journal);
                    break;
            }
        }
    }

    // Registers every fake, the last step first, so that only the fixed
    // order can explain the order of the load.
    void RegisterAll(SaveDataService& service) {
        const auto& steps = LoadSteps();
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) Register(service, it->step);
    }

    void Register(SaveDataService& service, ELoadStep step) {
        if (auto f = files.find(step); f != files.end()) service.AddComponent(step, *f->second);
        if (auto s = sections.find(step); s != sections.end()) service.AddSection(step, *s->second);
        if (auto i = initializers.find(step); i != initializers.end()) service.AddInitializer(step, *i->second);
    }

    FakeFileOwner& File(ELoadStep step) { return *files.at(step); }
    FakeSectionOwner& Section(ELoadStep step) { return *sections.at(step); }

    std::map<ELoadStep, std::unique_ptr<FakeFileOwner>> files;
    std::map<ELoadStep, std::unique_ptr<FakeSectionOwner>> sections;
    std::map<ELoadStep, std::unique_ptr<FakeInitializer>> initializers;
};

// A signal of some later feature that asks for a main save.
struct FakeDataChangedSignal {
    bool IncomeChanged = false;
};

// One run of the game: an engine whose scene holds a save service, and the
// fake owners of that run.
struct Session : SaveServiceRun {
    Session(engine::IClock& clock, engine::SignalBus& bus) : SaveServiceRun(clock, bus), cast(journal) {}

    Journal journal;
    FakeCast cast;
};

// A fresh persistent data folder for each test, and a clock and a bus.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeclareGameSignals(bus);
        bus.Declare<FakeDataChangedSignal>();
    }
    void TearDown() override { engine::io::SetAtomicWriteHook({}); }

    std::unique_ptr<Session> NewSession() { return std::make_unique<Session>(clock, bus); }

    fs::path PathOf(std::string_view baseName) const {
        return folder / (std::string(baseName) + ".json");
    }
    static std::string ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void WriteBytes(const fs::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // The JSON a save file holds (fails the test when it holds none).
    static Json ReadJson(const fs::path& path) {
        std::optional<Json> json = engine::json::Parse(ReadBytes(path));
        EXPECT_TRUE(json.has_value()) << path;
        return json.value_or(Json());
    }
    // The names of the files in the data folder, sorted.
    std::vector<std::string> FolderContent() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDataFolder dataFolder{"poppet-save"};
    const fs::path& folder = dataFolder.Path();
    engine::ManualClock clock;
    engine::SignalBus bus;
};

// Counts the atomic writes that begin while it lives.
class WriteCounter {
public:
    WriteCounter() {
        engine::io::SetAtomicWriteHook([this](engine::io::AtomicWriteStep step) {
            if (step == engine::io::AtomicWriteStep::TempCreated) ++count_;
            return true;
        });
    }
    ~WriteCounter() { engine::io::SetAtomicWriteHook({}); }
    int Count() const { return count_; }

private:
    int count_ = 0;
};

// Counts, by file name, the flushes to disk made while it lives (a folder
// counts under its own name).
class DiskFlushCounter {
public:
    DiskFlushCounter() {
        engine::io::SetDiskFlushHook([this](const fs::path& path) { ++counts_[path.filename().string()]; });
    }
    ~DiskFlushCounter() { engine::io::SetDiskFlushHook({}); }
    int Of(const std::string& name) const {
        const auto found = counts_.find(name);
        return found == counts_.end() ? 0 : found->second;
    }
    int Total() const {
        int total = 0;
        for (const auto& [name, count] : counts_) total += count;
        return total;
    }
    void Reset() { counts_.clear(); }

private:
    std::map<std::string, int> counts_;
};

}  // namespace game::testing
