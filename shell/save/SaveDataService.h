#pragma once

#include "data/remote/RemoteConfigValues.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/io/FileWriteQueue.h"
#include "engine/io/WriteRetry.h"
#include "engine/json/Json.h"
#include "engine/json/ReadPath.h"
#include "engine/json/TextWriter.h"
#include "engine/json/ValueText.h"
#include "engine/json/Values.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"
#include "shell/save/ISavedSection.h"
#include "shell/save/LoadOrder.h"
#include "shell/save/SaveData.h"
#include "shell/save/SaveFileNames.h"
#include "shell/save/SaveFiles.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// Owns the persistence of the whole game. When it starts it reads the main
// save "saves.json", has a save of the old single-file format split into the
// component files, and hands every owner its saved state in the fixed order of
// ELoadStep; then it raises OnLoadComplete. While the game runs it writes the
// main save at most once per frame when something asked for it, and a
// component's own file at once when that component raises OnSaveData.
//
// Owners register themselves, usually in their Construct, before the service
// starts: a component with a file of its own through AddComponent, an owner
// of a main-save section through AddSection, an owner that only initialises at
// its place in the order through AddInitializer, and the events and signals
// that mean "the main save must be written" through AddSaveTrigger. The
// section of an owner that is not registered is kept as it was loaded.
//
// Every write replaces its file atomically, and a file whose text would not
// change is not written again. During play every component file handed over
// in a frame and the main save written at its end go to the background
// writer (engine::io::FileWriteQueue) as one commit, at the end of the
// frame (the service's late update): a kill at any instant leaves the files of the end of
// some frame, never a mix of two. The frame never waits for the system; a
// reset and every read of a save file wait for the frames ended before.
// Commits are flushed to disk by the writer, whole, never one by one: on
// pause and quit (which wait for it), for a purchase (FlushToDiskSoon, and
// every write of "IAP data", whose frame the game waits for) and, while play
// goes on, at most kDiskFlushSeconds after the first write since the last
// flush. A failed write is tried again a moment later, and while the
// failures of a file go on the waits between its tries grow (see
// engine::io::WriteRetry): each kind of failure is logged once, not at every
// try. Pausing and quitting try at once. A save file that cannot be read is
// moved aside and its owner starts fresh. After ResetSaveData no service
// alive at that moment writes anything again; the next service to load (the
// reloaded scene) does.
class SaveDataService : public engine::Object {
public:
    // The base name of the main save file and the extension of every save file.
    static constexpr std::string_view FileName = kMainSaveFileName;
    static constexpr std::string_view JSON = kJsonExtension;
    // Seconds before a write that failed is tried again; the wait doubles
    // with each failure in a row, up to the longest.
    static constexpr double kRetryDelaySeconds = 1.0;
    static constexpr double kLongestRetryDelaySeconds = 64.0;
    // The longest a file written during play waits to be flushed to disk.
    static constexpr double kDiskFlushSeconds = 2.0;

    SaveDataService();
    ~SaveDataService() override;

    POPPET_INJECTABLE()
    // Takes the signal bus, whose doll, room, world, player-progress and
    // swipe-income signals ask for a main save, the UTC clock that stamps
    // the main save, and the remote configuration, every change of whose
    // debug values asks for one too (none in some tests).
    void Construct(engine::SignalBus& signalBus, const engine::IClock& clock, RemoteConfigValues* remoteConfig);

    // Registers a component that keeps its own file (ISavedData<T>) and reads
    // it in Load() (ILoadedData) at the given step. Its OnSaveData writes the
    // file at once; a step whose record is also copied into the main save
    // (DailyDealsService) is copied from GetData. Throws std::logic_error when
    // the step does not take such an owner, its file name is not the step's,
    // the step is taken, or loading has begun.
    template <class TOwner>
    void AddComponent(ELoadStep step, TOwner& owner);

    // Registers the owner of a main-save section (ISavedSection<T>) at the
    // given step: it is handed its section at load and its live record is
    // written into every main save. Throws like AddComponent.
    template <class TOwner>
    void AddSection(ELoadStep step, TOwner& owner);

    // Registers an owner whose Initialize() runs at the given step. Throws
    // like AddComponent.
    template <class TOwner>
    void AddInitializer(ELoadStep step, TOwner& owner);

    // Makes every raise of the event ask for a main save.
    template <class... Args>
    void AddSaveTrigger(engine::Event<Args...>& trigger);

    // Makes every firing of the signal type on the bus ask for a main save.
    template <class TSignal>
    void AddSaveTrigger();

    // Asks for the main save to be written at the end of this frame.
    void CallSaveData();
    // The same; the name the change events are wired to.
    void NeedSave();
    // Waits until the files of every frame ended so far are in place (not
    // flushed), and takes what became of those writes; for a caller that
    // reads the files or the log right after a frame. The files handed over
    // in the frame under way land with its end.
    void WaitForWrites();
    // Asks for the commit of this frame, and every file written before it,
    // to be flushed to disk by the writer at the end of the frame rather than
    // within kDiskFlushSeconds: a purchase calls it, so that a power cut
    // cannot take the purchase back.
    void FlushToDiskSoon();

    // True once every owner has been handed its state.
    bool IsLoaded() const { return loaded_; }
    // The moment the loaded main save was written (UTC ticks); for a first
    // start, the moment of loading. Owners measure the time away from it.
    std::int64_t LastSaveTimestamp() const { return lastSaveTimestamp_; }

    // Raised once, after the last owner has loaded. Listeners run in the order
    // they subscribed, including those that subscribed while loading.
    engine::Event<> OnLoadComplete;
    // Raised after every successful write of the main save, so owners of
    // countdowns kept in their own files can write them at the same moment.
    engine::Event<> OnMainSaveWritten;

    // Reads the save file at `path` into `data`. False, with `data` empty,
    // when the file is missing or unusable (an unusable file is logged and
    // moved aside, see ReadSaveFile).
    template <class T>
    static bool TryGetData(const std::filesystem::path& path, std::optional<T>& data);

    // Writes a component's record to its file now.
    template <class T>
    void SaveData(ISavedData<T>& owner);

    // Deletes every save file. No save service alive now writes a file again;
    // the game is expected to reload its scenes.
    static void ResetSaveData();

    // The path of a save file: the persistent data folder joined with the
    // base name plus ".json".
    static std::filesystem::path GetLocalPath(std::string_view fileName);

    // Called by the application when it is paused (true) or resumed (false).
    // Pausing writes the main save at once with a fresh save time, so that
    // time spent playing is never counted as time away.
    void OnApplicationPause(bool paused);
    // Called by the application when it quits: writes the main save at once.
    void OnApplicationQuit();
    // Writes the main save and every pending file at once and flushes them to
    // disk: a store purchase granted in the main save calls it before the
    // store finishes the transaction, so that a kill cannot take it back.
    void SaveForPurchase();
    // Whether the latest save left a file unwritten: the main save, or a
    // component file whose write failed; for the application to report a
    // final save that failed.
    bool LastSaveFailed() const;

protected:
    void Start() override;
    // The end of the frame, after every owner's update: the main save and
    // the commit of the frame's files.
    void LateUpdate(const engine::FrameTime& time) override;

private:
    // Waiting: not tried, an earlier failure of the file is still waiting its turn.
    // Unchanged: not written, the file already holds the text.
    // OwedAtLoad: written once, with the owner's record as it then stands,
    // when every owner has been handed its state.
    enum class WriteOutcome { Written, Unchanged, Failed, Waiting, Blocked, OwedAtLoad };

    // One registered owner, with its calls erased to JSON.
    struct Owner {
        bool registered = false;
        std::function<bool()> alive;
        std::function<void(const engine::json::Json& section)> load;
        // The owner's live record, as the main save or its file stores it.
        std::function<engine::json::Json()> liveData;
        // Writes the owner's live record as the main save stores it.
        std::function<void(engine::json::TextWriter&)> writeLive;
        // The section a newly built main save holds for the owner (null: none).
        std::function<engine::json::Json()> freshSection;
        // A record passed through the owner's record type (component owners).
        std::function<engine::json::Json(const engine::json::Json&)> normalise;
        // Its last file write failed and waits to be tried again.
        bool pendingWrite = false;
        // It has been handed its state in this load (it read its file).
        bool handed = false;
        // Its file was asked to be written while the game loaded.
        bool owedAtLoad = false;
    };

    // One save file as this service writes it.
    struct SaveFile {
        std::string_view name;
        std::filesystem::path path;
        // The pacing of its failed writes.
        engine::io::WriteRetry retry{kRetryDelaySeconds, kLongestRetryDelaySeconds};
        // The text the file held when this service last read it or handed it
        // a text (known: when there is one), and the room of the next text.
        std::string held;
        bool heldKnown = false;
        std::string scratch;
        // The JSON form of the owner's record last written, kept for its room.
        engine::json::Json record;
        engine::io::FileWriteQueue::Target* target = nullptr;
        // The failures in a row when its latest text was handed over: a text
        // handed over before a failure came back fails as part of that try.
        int failuresAtHandOver = 0;
    };

    // A file of an old save's conversion and its text.
    struct ConvertedFile {
        SaveFile* file = nullptr;
        std::string text;
    };

    template <class TOwner>
    static std::function<bool()> LifetimeOf(TOwner& owner);

    Owner& Register(ELoadStep step, ELoadStepKind kind, std::string_view fileName);
    Owner* ComponentOwner(std::string_view fileName);

    void Load();
    // Reads the main save and hands every owner its state, in the scope of
    // the main file (reports name it; what its owners repaired is kept once
    // as it was). False when a quit request stopped it part of the way.
    bool LoadSavedGame();
    game::SaveData BuildFreshRecord(std::int64_t nowTicks) const;
    void TakeOverLoadedSections(engine::json::Json&& stored, game::SaveData& record) const;
    bool SectionHasOwner(ESaveSection section) const;
    bool ConvertOldSave(const engine::json::Json& stored, std::vector<ConvertedFile>& converted);
    void CommitConversion(std::vector<ConvertedFile>& converted);
    // False when a quit was requested before every owner was handed its state.
    bool HandOwnersTheirState();
    // While the game loads (up to the end of OnLoadComplete), a component
    // that already read its file writes it only once, at the end: owners
    // that change it at their own load or when the load completes (the gods
    // and the artifacts granting their boosters again) would otherwise write
    // it once per change. True when the write of the file is thus owed.
    bool OweAtLoad(std::string_view fileName);
    // Writes every file owed at load (one whose text is what was read is
    // not written): during play, so in the commit of the first frame.
    void WriteOwedAtLoad();
    // The value the main save writes for a section: its owner's live record
    // (built in `scratch`), or the section as it was loaded.
    void WriteMainSection(ESaveSection section, engine::json::TextWriter& writer) const;

    // `now` tries at once, whatever the wait of an earlier failure, and
    // writes the main save even when only its save time changed.
    WriteOutcome WriteMain(bool now = false);
    WriteOutcome WriteComponentFile(std::string_view fileName, const engine::json::Json& data, bool now = false);
    // Writes `text`. With `remember`, a file that already holds the text is
    // not written again, and after a write `text` holds a spent buffer. With
    // `queued`, a write during play is handed to the background writer
    // (engine::io::FileWriteQueue) and counts as written; its failure comes
    // back through CollectWrites.
    WriteOutcome WriteFile(SaveFile& file, std::string& text, bool now = false,
                           engine::io::DiskFlush flush = engine::io::DiskFlush::Later, bool remember = true,
                           bool queued = false);
    // The state of a save file by its base name; null for a name that is
    // not a save file's.
    SaveFile* FileNamed(std::string_view fileName);
    // Takes the results of the background writes finished since the last
    // look: a failure is logged and paced as a failure of the file's own
    // write, and its owner's record is written again once the wait is over.
    void CollectWrites();
    // Waits for every background write, then takes their results.
    void WaitForQueuedWrites();
    // Notes the text a file holds as it was read.
    void RememberFileText(std::string_view fileName, const std::string& text);
    void RetryPendingComponents(bool now = false);
    void SaveNow();
    // Ends the frame: everything handed over since the last end is one commit
    // of the background writer, flushed to disk with every file written
    // before when `flush`; with `waitOnDisk` the game waits until it is.
    void EndFrame(bool flush, bool waitOnDisk);
    // Ends the frame here, flushes everything written to disk and waits.
    void FlushWrittenFiles();

    engine::SystemClock systemClock_;
    const engine::IClock* clock_ = &systemClock_;
    engine::SignalBus* bus_ = nullptr;
    std::vector<std::function<engine::Connection(engine::SignalBus&)>> waitingSignalTriggers_;
    engine::ConnectionGroup connections_;
    std::array<Owner, kLoadStepCount> owners_;

    game::SaveData loadedSave_;
    bool loadStarted_ = false;
    bool loaded_ = false;
    // The files owed at load are written: each write goes as it comes.
    bool loadOver_ = false;
    bool needSave_ = false;
    std::int64_t lastSaveTimestamp_ = 0;
    std::uint64_t resetGeneration_ = 0;
    std::array<SaveFile, kSaveFilesInResetOrder.size()> files_;
    // The text of the main save this service wrote last, and the room of an
    // older one, reused for the next.
    std::string lastMainText_;
    std::string spareMainText_;
    // Files were written since the last flush to disk.
    bool unflushed_ = false;
    // The commit of this frame holds a purchase: the game waits for it.
    bool waitOnDisk_ = false;
    // The count of the queue's finished writes this service has looked at.
    std::uint64_t seenFinished_ = 0;
    double flushDue_ = 0.0;
    bool flushSoon_ = false;
    // The unscaled time of the latest frame.
    double frameTime_ = 0.0;
    bool blockReported_ = false;
};

template <class TOwner>
std::function<bool()> SaveDataService::LifetimeOf(TOwner& owner) {
    if constexpr (std::is_base_of_v<engine::Object, TOwner>) {
        std::weak_ptr<engine::Object> weak = static_cast<engine::Object&>(owner).weak_from_this();
        if (!weak.expired()) {
            return [weak] {
                const std::shared_ptr<engine::Object> held = weak.lock();
                return held != nullptr && !held->IsDestroyed();
            };
        }
    }
    return [] { return true; };
}

template <class TOwner>
void SaveDataService::AddComponent(ELoadStep step, TOwner& owner) {
    using TData = SavedDataTypeOf<TOwner>;
    static_assert(std::is_base_of_v<ILoadedData, TOwner>, "a component owner reads its own file in Load()");
    ISavedData<TData>& saved = owner;
    ILoadedData& loader = owner;
    Owner& entry = Register(step, ELoadStepKind::ReadsOwnFile, saved.FileName());
    entry.alive = LifetimeOf(owner);
    entry.load = [this, &loader, &saved, fileName = std::string(saved.FileName())](const engine::json::Json&) {
        // Whatever the owner repairs in its file while it loads is kept once
        // as it was, even when the owner writes its file within Load; then
        // the repaired record replaces it, so the next start reads it cleanly.
        const std::filesystem::path path = GetLocalPath(fileName);
        const std::optional<std::string> original = OriginalBytes(path);
        if (original) RememberFileText(fileName, *original);
        engine::json::DocumentScope scope(path.string());
        loader.Load();
        if (scope.Repairs() == 0) return;
        if (original) KeepOriginal(path, *original, RepairReason(scope.Repairs()));
        WriteComponentFile(fileName, engine::json::ToJson(saved.GetData()));
    };
    entry.liveData = [&saved] { return engine::json::ToJson(saved.GetData()); };
    entry.writeLive = [&saved](engine::json::TextWriter& writer) { engine::json::WriteText(writer, saved.GetData()); };
    entry.normalise = [](const engine::json::Json& stored) {
        TData record{};
        engine::json::FromJson(stored, record);
        return engine::json::ToJson(record);
    };
    connections_ += saved.OnSaveData.Subscribe([this](ISavedData<TData>& raiser) { SaveData(raiser); });
}

template <class TOwner>
void SaveDataService::AddSection(ELoadStep step, TOwner& owner) {
    using TSection = SavedSectionTypeOf<TOwner>;
    ISavedSection<TSection>& section = owner;
    Owner& entry = Register(step, ELoadStepKind::TakesSection, "");
    entry.alive = LifetimeOf(owner);
    entry.load = [&section](const engine::json::Json& stored) {
        std::optional<TSection> value;
        if (!stored.is_null()) {
            TSection read{};
            if (engine::json::FromJson(stored, read)) value = std::move(read);
        }
        section.Load(std::move(value));
    };
    entry.liveData = [&section] { return engine::json::ToJson(section.GetSectionData()); };
    entry.writeLive = [&section](engine::json::TextWriter& writer) {
        engine::json::WriteText(writer, section.GetSectionData());
    };
    entry.freshSection = [&section] {
        const std::optional<TSection> fresh = section.FreshSection();
        return fresh ? engine::json::ToJson(*fresh) : engine::json::Json();
    };
}

template <class TOwner>
void SaveDataService::AddInitializer(ELoadStep step, TOwner& owner) {
    Owner& entry = Register(step, ELoadStepKind::Initializes, "");
    entry.alive = LifetimeOf(owner);
    entry.load = [&owner](const engine::json::Json&) { owner.Initialize(); };
}

template <class... Args>
void SaveDataService::AddSaveTrigger(engine::Event<Args...>& trigger) {
    connections_ += trigger.Subscribe([this](Args...) { NeedSave(); });
}

template <class TSignal>
void SaveDataService::AddSaveTrigger() {
    auto subscribe = [this](engine::SignalBus& bus) {
        return bus.Subscribe<TSignal>(std::function<void()>([this] { NeedSave(); }));
    };
    if (bus_ != nullptr) {
        connections_ += subscribe(*bus_);
    } else {
        waitingSignalTriggers_.push_back(std::move(subscribe));
    }
}

template <class T>
bool SaveDataService::TryGetData(const std::filesystem::path& path, std::optional<T>& data) {
    data.reset();
    std::optional<engine::json::Json> stored = ReadSaveFile(path);
    if (!stored) return false;
    // Reports name the file; a read outside an owner's load keeps the
    // original of a repaired file itself.
    std::optional<engine::json::DocumentScope> ownScope;
    if (engine::json::CurrentDocument() != path.string()) ownScope.emplace(path.string());
    T record{};
    if (!engine::json::FromJson(*stored, record)) {
        KeepAside(path, "it does not hold the record it should");
        return false;
    }
    if (ownScope && ownScope->Repairs() > 0) {
        if (const std::optional<std::string> original = OriginalBytes(path)) {
            KeepOriginal(path, *original, RepairReason(ownScope->Repairs()));
        }
    }
    data = std::move(record);
    return true;
}

template <class T>
void SaveDataService::SaveData(ISavedData<T>& owner) {
    const std::string fileName = owner.FileName();
    if (OweAtLoad(fileName)) return;
    SaveFile* file = FileNamed(fileName);
    if (file == nullptr) {
        WriteComponentFile(fileName, engine::json::ToJson(owner.GetData()));
        return;
    }
    // The record's form is kept and written over, so that a write during
    // play allocates nothing.
    engine::json::AssignJson(file->record, owner.GetData());
    WriteComponentFile(fileName, file->record);
}

}  // namespace game
