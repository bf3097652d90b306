// Loading the saved game: the files read in their order, an old save
// converted, the sections handed to their owners, and what is owed to disk
// right after the load.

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
    // The bytes kept come from the one read that is parsed.
    std::optional<std::string> original;
    engine::json::DocumentScope mainScope(mainPath.string());
    const auto keepRepairedOriginal = [&] {
        if (original && mainScope.Repairs() > 0) KeepOriginal(mainPath, *original, RepairReason(mainScope.Repairs()));
    };

    std::optional<Json> stored = ReadSaveFile(mainPath, &original);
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

}  // namespace game
