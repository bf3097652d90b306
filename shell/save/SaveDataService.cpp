#include "shell/save/SaveDataService.h"

#include "data/remote/RemoteConfigValues.h"
#include "engine/core/QuitRequest.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileCommit.h"
#include "engine/io/Files.h"
#include "engine/json/ReadPath.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "foundation/signals/DataChangedSignals.h"
#include "foundation/signals/ProgressSignals.h"
#include "shell/save/SaveVersionPatch.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace game {
namespace {

using engine::json::Json;

// Counts the full resets of the saved game in this run. A service writes
// only while the count is the one it loaded under.
std::uint64_t& ResetGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

// The most a section without an owner may hold to be carried through: far
// more than any section the game writes, far less than the limits of a file.
constexpr std::size_t kUnownedSectionBytes = 256 * 1024;
constexpr std::size_t kUnownedSectionDepth = 16;

// Why a section kept for a later version is too large to carry, or nothing.
std::optional<std::string> UnownedSectionProblem(const Json& section) {
    const std::size_t depth = engine::json::NestingDepth(section);
    if (depth > kUnownedSectionDepth) {
        return "nests " + std::to_string(depth) + " levels deep, more than the " +
               std::to_string(kUnownedSectionDepth) + " it may";
    }
    const std::size_t bytes = engine::json::ToText(section, false).size();
    if (bytes > kUnownedSectionBytes) {
        return "is " + std::to_string(bytes) + " bytes long, more than the " + std::to_string(kUnownedSectionBytes) +
               " it may be";
    }
    return std::nullopt;
}

bool HoldsCharacterList(const Json& polaroidDataset) {
    if (!polaroidDataset.is_object()) return false;
    const auto characters = polaroidDataset.find("characters");
    return characters != polaroidDataset.end() && characters->is_array();
}

}  // namespace

SaveDataService::SaveDataService() : engine::Object("SaveDataService") {
    for (std::size_t i = 0; i < files_.size(); ++i) files_[i].name = kSaveFilesInResetOrder[i];
}

SaveDataService::~SaveDataService() {
    // A scene that goes without a pause or a quit still leaves its files safe.
    FlushWrittenFiles();
    engine::io::FileWriteQueue& queue = engine::io::FileWriteQueue::Shared();
    for (SaveFile& file : files_) {
        if (file.target != nullptr) queue.Release(*std::exchange(file.target, nullptr));
    }
}

void SaveDataService::Construct(engine::SignalBus& signalBus, const engine::IClock& clock,
                                RemoteConfigValues* remoteConfig) {
    bus_ = &signalBus;
    clock_ = &clock;
    AddSaveTrigger<UnitDataChangedSignal>();
    AddSaveTrigger<RoomDataChangedSignal>();
    AddSaveTrigger<WorldDataChangedSignal>();
    AddSaveTrigger<PlayerProgressChangedSignal>();
    AddSaveTrigger<SwipeIncomeChangedSingnal>();
    if (remoteConfig != nullptr) AddSaveTrigger(remoteConfig->OnDataChanged());
    for (auto& subscribe : waitingSignalTriggers_) connections_ += subscribe(signalBus);
    waitingSignalTriggers_.clear();
}

SaveDataService::Owner& SaveDataService::Register(ELoadStep step, ELoadStepKind kind, std::string_view fileName) {
    const LoadStepInfo& info = DescribeLoadStep(step);
    const std::string owner(info.owner);
    if (loadStarted_) {
        throw std::logic_error("The owner " + Quoted(owner) + " registered after the saved game was loaded");
    }
    if (info.kind != kind) {
        throw std::logic_error("The load step " + Quoted(owner) + " does not take an owner of this kind");
    }
    if (info.fileName != fileName) {
        throw std::logic_error("The load step " + Quoted(owner) + " keeps the file " + Quoted(info.fileName) +
                               ", not " + Quoted(fileName));
    }
    Owner& entry = owners_[LoadStepIndex(step)];
    if (entry.registered) {
        throw std::logic_error("The load step " + Quoted(owner) + " already has an owner");
    }
    entry.registered = true;
    return entry;
}

SaveDataService::Owner* SaveDataService::ComponentOwner(std::string_view fileName) {
    for (const LoadStepInfo& info : LoadSteps()) {
        if (info.kind != ELoadStepKind::ReadsOwnFile || info.fileName != fileName) continue;
        Owner& entry = owners_[LoadStepIndex(info.step)];
        return entry.registered ? &entry : nullptr;
    }
    return nullptr;
}

void SaveDataService::CallSaveData() { needSave_ = true; }

void SaveDataService::NeedSave() { needSave_ = true; }

void SaveDataService::FlushToDiskSoon() { flushSoon_ = true; }

std::filesystem::path SaveDataService::GetLocalPath(std::string_view fileName) { return SaveFilePath(fileName); }

void SaveDataService::ResetSaveData() {
    ++ResetGeneration();
    // No write handed over before may bring a deleted file back.
    engine::io::FileWriteQueue::Shared().DropFrame();
    engine::io::FileWriteQueue::Shared().WaitForWrites();
    for (std::string_view fileName : kSaveFilesInResetOrder) engine::io::Delete(GetLocalPath(fileName));
}

void SaveDataService::Start() { Load(); }

void SaveDataService::Load() {
    loadStarted_ = true;
    resetGeneration_ = ResetGeneration();
    // The files of this run, and what an earlier service still writes.
    engine::io::FileWriteQueue& queue = engine::io::FileWriteQueue::Shared();
    for (SaveFile& file : files_) {
        file.path = GetLocalPath(file.name);
        if (file.target == nullptr) file.target = &queue.Acquire(file.path);
    }
    queue.WaitForWrites();
    // A save that a kill interrupted is finished (or dropped) before any
    // file is read; the game's start has done so already as it opened the
    // folder, a reloaded scene or a test has not.
    engine::io::RecoverFolder(engine::io::PersistentDataPath());

    if (!LoadSavedGame()) {
        // Nothing of a game loaded in part is written.
        loadOver_ = true;
        return;
    }
    loaded_ = true;
    OnLoadComplete.Invoke();
    WriteOwedAtLoad();
}

bool SaveDataService::LoadSavedGame() {
    // Every report about a value of the main save names the file; what its
    // owners had to repair is kept once as it was (see KeepOriginal).
    const std::filesystem::path mainPath = GetLocalPath(FileName);
    const std::optional<std::string> original = OriginalBytes(mainPath);
    engine::json::DocumentScope mainScope(mainPath.string());
    const auto keepRepairedOriginal = [&] {
        if (original && mainScope.Repairs() > 0) KeepOriginal(mainPath, *original, RepairReason(mainScope.Repairs()));
    };

    std::optional<Json> stored = ReadSaveFile(mainPath);
    std::vector<ConvertedFile> convertedFiles;
    const bool converted = stored && ConvertOldSave(*stored, convertedFiles);

    loadedSave_ = BuildFreshRecord(clock_->UtcNowTicks());
    if (stored) TakeOverLoadedSections(std::move(*stored), loadedSave_);
    stored.reset();
    lastSaveTimestamp_ = loadedSave_.saveTimestamp;
    // The save was written at the latest moment the last run saw; the clock
    // goes on from there if the device's clock stands behind it.
    clock_->NoteSeen(lastSaveTimestamp_);
    keepRepairedOriginal();

    // The old save is replaced by its current form (with its own save time)
    // together with the component files split from it, as one commit, before
    // any owner can change a component file: so the conversion never runs
    // again over newer files, and a kill leaves either the old save or the
    // whole new set.
    if (converted) CommitConversion(convertedFiles);

    if (!HandOwnersTheirState()) return false;
    keepRepairedOriginal();
    // The repaired record replaces the damaged one at the first frame.
    if (mainScope.Repairs() > 0) needSave_ = true;
    return true;
}

bool SaveDataService::ConvertOldSave(const Json& stored, std::vector<ConvertedFile>& converted) {
    SaveVersionPatch patch([this, &converted](std::string_view fileName, const Json& data) {
        const Owner* owner = ComponentOwner(fileName);
        const Json record = owner != nullptr ? owner->normalise(data) : data;
        SaveFile* file = FileNamed(fileName);
        if (file == nullptr) {
            engine::log::Error("The old save names the file " + Quoted(fileName) + ", which is no save file");
            return false;
        }
        converted.push_back(ConvertedFile{file, ComponentFileText(record)});
        return true;
    });
    const SaveVersionPatch::Result result = patch.ConvertDataToNewFormat(stored);
    if (result.converted && !result.complete) {
        engine::log::Error("The old save was not fully converted; it stays as it is and is converted again at "
                           "the next start");
    }
    return result.converted && result.complete;
}

void SaveDataService::CommitConversion(std::vector<ConvertedFile>& converted) {
    SaveFile& main = *FileNamed(FileName);
    converted.push_back(ConvertedFile{&main, MainFileText(loadedSave_)});
    std::vector<engine::io::CommitEntry> entries;
    for (const ConvertedFile& file : converted) entries.push_back({&file.file->path, file.text});
    engine::io::FileCommit commit;
    engine::io::WriteFailure failure;
    if (resetGeneration_ != ResetGeneration() ||
        !commit.Run(entries, engine::io::DiskFlush::Now, failure)) {
        if (!failure.message.empty()) engine::log::Error(failure.message);
        engine::log::Error("The old save was not converted; it stays as it is and is converted again at the next "
                           "start");
        return;
    }
    for (ConvertedFile& file : converted) {
        if (file.file == &main) continue;
        file.file->held = std::move(file.text);
        file.file->heldKnown = true;
    }
}

game::SaveData SaveDataService::BuildFreshRecord(std::int64_t nowTicks) const {
    game::SaveData record = game::SaveData::Fresh(nowTicks);
    for (const LoadStepInfo& info : LoadSteps()) {
        const Owner& owner = owners_[LoadStepIndex(info.step)];
        if (!owner.registered || !owner.freshSection || !owner.alive()) continue;
        Json fresh = owner.freshSection();
        if (!fresh.is_null()) record.Section(*info.section) = std::move(fresh);
    }
    return record;
}

void SaveDataService::TakeOverLoadedSections(Json&& stored, game::SaveData& record) const {
    // Fields the stored record lacks, or holds with the wrong type, keep the
    // fresh record's values. The purchase data of old saves is never carried
    // over: the purchase service keeps its own file. The sections are moved
    // out of the stored text's tree, never copied.
    game::SaveData parsed;
    parsed.saveTimestamp = record.saveTimestamp;
    Json head = Json::object();
    for (const char* field : {"IsNewSaveDataFormat", "saveTimestamp"}) {
        if (const auto found = stored.find(field); found != stored.end()) head[field] = std::move(*found);
    }
    engine::json::FromJson(head, parsed);
    for (std::size_t i = 0; i < kSaveSectionCount; ++i) {
        const auto section = static_cast<ESaveSection>(i);
        const auto found = stored.find(SectionFieldName(section));
        if (found != stored.end()) parsed.Section(section) = std::move(*found);
    }
    record.saveTimestamp = parsed.saveTimestamp;
    for (std::size_t i = 0; i < kSaveSectionCount; ++i) {
        const auto section = static_cast<ESaveSection>(i);
        Json& value = parsed.Section(section);
        if (value.is_null() || section == ESaveSection::IapData) continue;
        if (section == ESaveSection::PolaroidSavedDataset && !HoldsCharacterList(value)) continue;
        if (!SectionHasOwner(section)) {
            // Kept only for a later version to read; never larger than what a
            // game could have written, so that no save grows without bound.
            if (std::optional<std::string> beyond = UnownedSectionProblem(value)) {
                engine::json::ReportRepair(engine::log::Level::Warning,
                                           "The section \"" + std::string(SectionFieldName(section)) +
                                               "\" of the main save has no owner in this version and " + *beyond +
                                               "; it is dropped");
                continue;
            }
        }
        record.Section(section) = std::move(value);
    }
}

bool SaveDataService::SectionHasOwner(ESaveSection section) const {
    for (const LoadStepInfo& info : LoadSteps()) {
        if (info.section == section && owners_[LoadStepIndex(info.step)].registered) return true;
    }
    return false;
}

bool SaveDataService::HandOwnersTheirState() {
    static const Json kNoSection;
    // Asked to quit: stop between two owners, or after an owner that stopped
    // its own long load. Nothing is saved from a game loaded in part, so the
    // files stay as they were.
    const auto quitting = [] {
        if (!engine::QuitRequested()) return false;
        engine::log::Warning("Quitting while the saved game was loading; nothing is saved");
        return true;
    };
    for (const LoadStepInfo& info : LoadSteps()) {
        if (quitting()) return false;
        const Owner& owner = owners_[LoadStepIndex(info.step)];
        if (!owner.registered || !owner.alive()) continue;
        const bool takesSection = info.kind == ELoadStepKind::TakesSection;
        owners_[LoadStepIndex(info.step)].handed = true;
        owner.load(takesSection ? loadedSave_.Section(*info.section) : kNoSection);
    }
    return !quitting();
}

bool SaveDataService::OweAtLoad(std::string_view fileName) {
    if (!loadStarted_ || loadOver_) return false;
    Owner* owner = ComponentOwner(fileName);
    if (owner == nullptr || !owner->handed) return false;
    owner->owedAtLoad = true;
    return true;
}

void SaveDataService::WriteOwedAtLoad() {
    // The load is over: what is written from now on is written as it comes.
    loadOver_ = true;
    for (const LoadStepInfo& info : LoadSteps()) {
        Owner& owner = owners_[LoadStepIndex(info.step)];
        if (!std::exchange(owner.owedAtLoad, false) || !owner.alive()) continue;
        WriteComponentFile(info.fileName, owner.liveData());
    }
}

const Json& SaveDataService::MainSection(ESaveSection section, Json& scratch) const {
    for (const LoadStepInfo& info : LoadSteps()) {
        if (info.section != section) continue;
        const Owner& owner = owners_[LoadStepIndex(info.step)];
        if (!owner.registered || !owner.alive()) return loadedSave_.Section(section);
        scratch = owner.liveData();
        return scratch;
    }
    // A section no owner fills stays as a fresh record holds it.
    static const game::SaveData kFresh = game::SaveData::Fresh(0);
    return kFresh.Section(section);
}

void SaveDataService::LateUpdate(const engine::FrameTime& time) {
    frameTime_ = time.unscaledTime;
    if (!loaded_) return;
    CollectWrites();
    RetryPendingComponents();
    if (needSave_) {
        const WriteOutcome outcome = WriteMain();
        needSave_ = outcome == WriteOutcome::Failed || outcome == WriteOutcome::Waiting;
    }
    // The end of the frame: what it handed over is one commit.
    EndFrame(unflushed_ && (flushSoon_ || frameTime_ >= flushDue_), waitOnDisk_);
}

void SaveDataService::EndFrame(bool flush, bool waitOnDisk) {
    engine::io::FileWriteQueue& queue = engine::io::FileWriteQueue::Shared();
    const std::uint64_t commit = queue.CommitFrame(flush);
    if (flush) unflushed_ = false;
    if (waitOnDisk) queue.WaitForCommit(commit, true);
    flushSoon_ = false;
    waitOnDisk_ = false;
}

void SaveDataService::OnApplicationPause(bool paused) {
    if (paused) SaveNow();
}

void SaveDataService::OnApplicationQuit() { SaveNow(); }

void SaveDataService::SaveForPurchase() { SaveNow(); }

bool SaveDataService::LastSaveFailed() const {
    if (!loaded_) return false;
    if (needSave_) return true;
    for (const Owner& owner : owners_) {
        if (owner.registered && owner.pendingWrite) return true;
    }
    return false;
}

void SaveDataService::SaveNow() {
    if (!loaded_) return;
    // A background write that failed is tried again now, with the others.
    WaitForQueuedWrites();
    RetryPendingComponents(true);
    needSave_ = WriteMain(true) == WriteOutcome::Failed;
    FlushWrittenFiles();
}

void SaveDataService::FlushWrittenFiles() {
    if (!loadStarted_) return;
    EndFrame(true, true);
    CollectWrites();
}

void SaveDataService::WaitForWrites() { WaitForQueuedWrites(); }

void SaveDataService::WaitForQueuedWrites() {
    if (!loadStarted_) return;
    engine::io::FileWriteQueue::Shared().WaitForWrites();
    CollectWrites();
}

void SaveDataService::CollectWrites() {
    engine::io::FileWriteQueue& queue = engine::io::FileWriteQueue::Shared();
    const std::uint64_t finished = queue.Finished();
    if (finished == seenFinished_) return;
    seenFinished_ = finished;
    engine::io::WriteFailure failure;
    for (SaveFile& file : files_) {
        if (file.target == nullptr) continue;
        const std::optional<bool> written = queue.TakeResult(*file.target, failure);
        if (!written) continue;
        // Paced as the writes made here are: a text handed over before the
        // last failure was known does not make the wait longer.
        if (*written || file.retry.Failures() <= file.failuresAtHandOver) {
            file.retry.Record(file.path, *written, failure, frameTime_);
        }
        if (*written) continue;
        // The file holds what it held before; its owner's record (or the
        // main save) is written again when its wait is over.
        file.heldKnown = false;
        if (file.name == FileName) {
            lastMainText_.clear();
            needSave_ = true;
        }
        if (Owner* owner = ComponentOwner(file.name)) owner->pendingWrite = true;
    }
}

SaveDataService::SaveFile* SaveDataService::FileNamed(std::string_view fileName) {
    for (SaveFile& file : files_) {
        if (file.name == fileName) return &file;
    }
    return nullptr;
}

void SaveDataService::RememberFileText(std::string_view fileName, const std::string& text) {
    SaveFile* file = FileNamed(fileName);
    if (file == nullptr || file->heldKnown) return;
    file->held = text;
    file->heldKnown = true;
}

void SaveDataService::RetryPendingComponents(bool now) {
    for (const LoadStepInfo& info : LoadSteps()) {
        Owner& owner = owners_[LoadStepIndex(info.step)];
        if (!owner.pendingWrite) continue;
        if (!owner.alive()) {
            owner.pendingWrite = false;
            continue;
        }
        const SaveFile* file = FileNamed(info.fileName);
        if (!now && file != nullptr && !file->retry.Due(frameTime_)) continue;
        WriteComponentFile(info.fileName, owner.liveData(), now);
    }
}

SaveDataService::WriteOutcome SaveDataService::WriteMain(bool now) {
    SaveFile& file = *FileNamed(FileName);
    // The text is built only when it is to be written, straight from the
    // owners' live records into the room of an earlier text.
    if (!now && !file.retry.Due(frameTime_)) return WriteOutcome::Waiting;
    std::string text = MainFileText(
        true, clock_->UtcNowTicks(),
        [this](ESaveSection section, Json& scratch) -> const Json& { return MainSection(section, scratch); },
        std::move(spareMainText_));
    // During play a save that would change nothing but its save time is not
    // written: the save time stays that of the state the file holds, and so
    // do the countdowns kept in files of their own (OnMainSaveWritten).
    if (!now && !lastMainText_.empty() && SameMainTextApartFromSaveTime(text, lastMainText_) &&
        engine::io::Exists(file.path)) {
        spareMainText_ = std::move(text);
        return WriteOutcome::Unchanged;
    }
    // During play the main save goes to the background writer, in the
    // commit of the frame.
    const WriteOutcome outcome = WriteFile(file, text, now, engine::io::DiskFlush::Later, false, loaded_);
    if (outcome == WriteOutcome::Written && loaded_) {
        // The queue took the text and handed back a spent buffer.
        lastMainText_.assign(file.held);
        spareMainText_ = std::move(text);
        OnMainSaveWritten.Invoke();
    } else if (outcome == WriteOutcome::Written) {
        spareMainText_ = std::exchange(lastMainText_, std::move(text));
        OnMainSaveWritten.Invoke();
    } else {
        spareMainText_ = std::move(text);
    }
    return outcome;
}

SaveDataService::WriteOutcome SaveDataService::WriteComponentFile(std::string_view fileName, const Json& data,
                                                                  bool now) {
    if (!loadStarted_) {
        engine::log::Warning("The file " + Quoted(fileName) +
                             " was not written: the saved game is not loaded yet, and writing now would replace it");
        return WriteOutcome::Blocked;
    }
    // An owner that stopped its load for a quit holds only part of its file.
    if (!loaded_ && engine::QuitRequested()) {
        engine::log::Warning("The file " + Quoted(fileName) +
                             " was not written: the game is quitting before its saved game was loaded");
        return WriteOutcome::Blocked;
    }
    SaveFile* file = FileNamed(fileName);
    if (file == nullptr) {
        engine::log::Error("The file " + Quoted(fileName) + " was not written: it is no save file");
        return WriteOutcome::Failed;
    }
    if (OweAtLoad(fileName)) return WriteOutcome::OwedAtLoad;
    ComponentFileText(data, file->scratch);
    // During play the write goes to the background writer, in the commit of
    // the frame.
    const WriteOutcome outcome = WriteFile(*file, file->scratch, now, engine::io::DiskFlush::Later, true, loaded_);
    if (Owner* owner = ComponentOwner(fileName)) {
        owner->pendingWrite = outcome == WriteOutcome::Failed || outcome == WriteOutcome::Waiting;
    }
    // The commit that holds the record of a purchase is flushed to disk at
    // the end of its frame, and the game waits for it to be there.
    if (fileName == kIapFileName && outcome == WriteOutcome::Written && loaded_) {
        flushSoon_ = true;
        waitOnDisk_ = true;
    }
    return outcome;
}

SaveDataService::WriteOutcome SaveDataService::WriteFile(SaveFile& file, std::string& text, bool now,
                                                         engine::io::DiskFlush flush, bool remember, bool queued) {
    if (resetGeneration_ != ResetGeneration()) {
        if (!blockReported_) {
            engine::log::Warning("The saved game was reset: nothing is saved until the game is reloaded");
            blockReported_ = true;
        }
        return WriteOutcome::Blocked;
    }
    if (!now && !file.retry.Due(frameTime_)) return WriteOutcome::Waiting;
    // A file that was removed or moved aside since is written again.
    if (remember && file.heldKnown && file.held == text && engine::io::Exists(file.path)) {
        return WriteOutcome::Unchanged;
    }
    if (queued) {
        // The service keeps the text it hands over, to compare the next one.
        std::swap(file.held, text);
        file.heldKnown = true;
        text.assign(file.held);
        engine::io::WriteFailure failure;
        file.failuresAtHandOver = file.retry.Failures();
        switch (engine::io::FileWriteQueue::Shared().Submit(*file.target, text, failure)) {
            case engine::io::FileWriteQueue::Outcome::Queued:
                break;
            case engine::io::FileWriteQueue::Outcome::Written:
                file.retry.Record(file.path, true, failure, frameTime_);
                break;
            case engine::io::FileWriteQueue::Outcome::Failed:
                file.retry.Record(file.path, false, failure, frameTime_);
                file.heldKnown = false;
                return WriteOutcome::Failed;
        }
    } else {
        // Written here, after everything handed over before it.
        WaitForQueuedWrites();
        if (!file.retry.Write(file.path, text, frameTime_, flush)) {
            if (remember) file.heldKnown = false;
            return WriteOutcome::Failed;
        }
        if (remember) {
            std::swap(file.held, text);
            file.heldKnown = true;
        }
    }
    if (flush == engine::io::DiskFlush::Later) {
        if (!unflushed_) flushDue_ = frameTime_ + kDiskFlushSeconds;
        unflushed_ = true;
        if (!queued) engine::io::FileWriteQueue::Shared().NoteUnflushed(*file.target);
    }
    return WriteOutcome::Written;
}

}  // namespace game
