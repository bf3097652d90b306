#include "shell/save/SaveDataService.h"

#include "shell/save/SaveDataServiceShared.h"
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
using save_detail::Quoted;
using save_detail::ResetGeneration;

}  // namespace

std::uint64_t& save_detail::ResetGeneration() {
    static std::uint64_t generation = 0;
    return generation;
}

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

void SaveDataService::WriteMainSection(ESaveSection section, engine::json::TextWriter& writer) const {
    for (const LoadStepInfo& info : LoadSteps()) {
        if (info.section != section) continue;
        const Owner& owner = owners_[LoadStepIndex(info.step)];
        if (!owner.registered || !owner.alive()) {
            writer.Write(loadedSave_.Section(section));
        } else {
            // Straight from the owner's live record, without its JSON form.
            owner.writeLive(writer);
        }
        return;
    }
    // A section no owner fills stays as a fresh record holds it.
    static const game::SaveData kFresh = game::SaveData::Fresh(0);
    writer.Write(kFresh.Section(section));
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
        [this](ESaveSection section, engine::json::TextWriter& writer) { WriteMainSection(section, writer); },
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
