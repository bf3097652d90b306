/*
 * Keeps the boosters in a list ordered by when they were added, admits new ones against a fixed
 * set of checks and runs their countdowns. Construct has to come first, because inserting a
 * booster uses the clock and making an id uses the random source. Load then rebuilds the live
 * boosters without telling listeners, and OnLoadComplete charges the time away and announces the
 * result. From there frames, pauses and resumes drive UpdateBoosters, while changes go out through
 * FireChanged and writes are asked for through OnSaveData.
 */
#include "economy/boosters/BoosterService.h"

#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/collections/EnumUtils.h"
#include "foundation/signals/PauseSignals.h"
#include "economy/boosters/BoostChangedSignal.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace game {

BoosterService::BoosterService() : engine::Object("BoosterService") {}

BoosterService::~BoosterService() = default;

void BoosterService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void BoosterService::Construct(engine::SignalBus& signalBus, SaveDataService* saveDataService,
                               const engine::IClock& clock, engine::IRandom& random) {
    bus_ = &signalBus;
    saveDataService_ = saveDataService;
    clock_ = &clock;
    random_ = &random;
    connections_ += signalBus.Subscribe<GamePausedSignal>(std::function<void()>([this] { OnPaused(); }));
    connections_ += signalBus.Subscribe<GameUnpausedSignal>(
        [this](const GameUnpausedSignal& signal) { OnUnpaused(TotalSeconds(signal.PauseTime())); });
    if (saveDataService != nullptr) {
        saveDataService->AddComponent(ELoadStep::BoosterService, *this);
        // Countdowns are written with every main save, so a reload never
        // gives back time already used.
        connections_ += saveDataService->OnMainSaveWritten.Subscribe([this] { SaveCountdowns(); });
    }
}

void BoosterService::Load() {
    std::optional<BoosterSavedData> stored;
    // When nothing is read the method ends here, so OnLoadComplete is not subscribed either.
    if (!SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored)) return;
    // The ids and the single kinds taken so far, so that the load stays
    // linear in the length of the file.
    std::set<std::string> ids;
    std::set<EBoosterType> singles;
    for (BoosterData& record : stored->boosterDataset) {
        // GetData also writes removed boosters, so this skip is what finally drops them: they are
        // gone from the list after the next load.
        if (record.isRemoved || !IsUsableBooster(record)) continue;
        // The insert reports false when the id is already taken, so the first record with an id
        // wins. Records without an id skip the test, since several may lack one, and get a fresh
        // id below.
        if (!record.id.empty() && !ids.insert(record.id).second) {
            engine::json::ReportRepair(engine::log::Level::Warning,
                                       "A second saved booster with the id \"" + record.id + "\" is dropped");
            continue;
        }
        // This runs after the id check, so a record dropped for its id does not use up its single
        // kind. With two saved boosters of one single kind under different ids, the first is kept.
        if (Booster::IsSingle(record.type) && !singles.insert(record.type).second) {
            engine::json::ReportRepair(engine::log::Level::Warning,
                                       engine::text::Format("A second saved booster of the single kind {0} is dropped",
                                                            static_cast<int>(record.type)));
            continue;
        }
        if (record.id.empty()) record.id = GetFreeBoosterId();
        // No change is fired here, because the countdown still lacks the time away; OnLoadComplete
        // tells the listeners.
        Insert(std::move(record));
    }
    if (saveDataService_ != nullptr) {
        connections_ += saveDataService_->OnLoadComplete.Subscribe([this] { OnLoadComplete(); });
    }
}

void BoosterService::OnLoadComplete() {
    Timestamp lastSave;
    if (saveDataService_ != nullptr) lastSave.Init(saveDataService_->LastSaveTimestamp());
    const double absence = TotalSeconds(lastSave.PlayerAbsenceTime(*clock_));
    // The time away is applied before the signals, so listeners hear the state that holds now and
    // not the one at the last save.
    UpdateBoosters(absence);
    for (const std::shared_ptr<Booster>& booster : Snapshot()) {
        // The flag speaks for the kind, not for this booster: if one of two boosters of a kind has
        // ended and the other still runs, both signals say boosted.
        FireChanged(*booster, !IsBoosterTypeFree(booster->Type()));
    }
}

const BoosterSavedData& BoosterService::GetData() const {
    // Each record is copied over the one kept from the last save, so that a
    // save of the same boosters reuses their room (their ids' text too).
    std::vector<BoosterData>& dataset = saved_.boosterDataset;
    // The resize also cuts off records left from a longer earlier save. The returned reference
    // points at this shared buffer, so the next call overwrites it.
    dataset.resize(boosters_.size());
    std::size_t i = 0;
    for (const Entry& entry : boosters_) dataset[i++] = entry.booster->GetData();
    return saved_;
}

bool BoosterService::CanAddBooster(const BoosterInitParams& initParams) const {
    return CanAddBooster(initParams.ToBoosterData());
}

bool BoosterService::CanAddBooster(const BoosterData& data) const {
    if (data.isRemoved || !IsUsableBooster(data)) return false;
    // A removed booster keeps its id taken until it is forgotten, whereas the single-kind test
    // below counts live boosters only, so a removed one makes room for a successor.
    if (!data.id.empty() && IsBoosterIdExist(data.id)) return false;
    if (Booster::IsSingle(data.type) && !IsBoosterTypeFree(data.type)) return false;
    return true;
}

bool BoosterService::IsUsableBooster(const BoosterData& data) {
    // The kind None is refused without a log entry, unlike the cases below.
    if (data.type == EBoosterType::None) return false;
    if (!EnumUtils<EBoosterType>::IsValidEnumValue(data.type)) {
        engine::json::ReportRepair(engine::log::Level::Error,
                                   engine::text::Format("A booster of the unknown kind {0} is refused",
                                                        static_cast<long long>(data.type)));
        return false;
    }
    // This must come before the limits: comparisons with NaN are false, so a NaN would pass them
    // both.
    if (!std::isfinite(data.startTime) || !std::isfinite(data.value)) {
        engine::json::ReportRepair(engine::log::Level::Error,
                                   engine::text::Format("A booster of kind {0} with time {1} and value {2} is "
                                                        "refused: its time and value must be numbers",
                                                        static_cast<int>(data.type), data.startTime, data.value));
        return false;
    }
    // The time has no lower limit because zero and negative times mean a permanent booster, so -1
    // passes. The value is bounded both ways, and exactly 1000000 is still accepted.
    if (std::fabs(data.value) > kLargestValue || data.startTime > kLongestSeconds) {
        engine::json::ReportRepair(engine::log::Level::Error,
                                   engine::text::Format("A booster of kind {0} with time {1} and value {2} is "
                                                        "refused: its value must be within -{3} to {3} and its time "
                                                        "at most {4} seconds",
                                                        static_cast<int>(data.type), data.startTime, data.value,
                                                        kLargestValue, kLongestSeconds));
        return false;
    }
    return true;
}

std::string BoosterService::AddBooster(const BoosterInitParams& initParams) {
    return AddBooster(initParams.ToBoosterData());
}

std::string BoosterService::AddBooster(BoosterData data) {
    std::string id;
    if (CanAddBooster(data)) {
        if (data.id.empty()) data.id = GetFreeBoosterId();
        Booster& booster = Insert(std::move(data));
        // The id is copied before the signal goes out, since a listener may remove the booster and
        // leave the reference dangling.
        id = booster.Id();
        FireChanged(booster, true);
    }
    OnSaveData.Invoke(*this);
    return id;
}

// Adds without checks, so callers must have tested the record and given it an id. The returned
// reference is to the shared booster and not to a list slot, so it survives the list growing.
Booster& BoosterService::Insert(BoosterData data) {
    auto booster = std::make_shared<Booster>(*clock_);
    booster->Init(std::move(data));
    Entry entry;
    entry.booster = booster;
    entry.removed = booster->Removed.Subscribe([this](Booster& removed) { FireChanged(removed, false); });
    boosters_.push_back(std::move(entry));
    return *booster;
}

void BoosterService::RemoveBooster(const std::string& id, bool forceMode) {
    Entry* entry = Find(id);
    if (entry == nullptr) return;
    // This own share keeps the booster alive through the erase and the signal below. The entry
    // pointer is not used after Remove, whose listeners may change the list; the erase finds the
    // booster by identity instead.
    const std::shared_ptr<Booster> booster = entry->booster;
    booster->Remove();
    if (forceMode) {
        std::erase_if(boosters_, [&](const Entry& held) { return held.booster == booster; });
    }
    FireChanged(*booster, false);
    OnSaveData.Invoke(*this);
}

bool BoosterService::IsBoosterTypeFree(EBoosterType type) const {
    return std::none_of(boosters_.begin(), boosters_.end(), [type](const Entry& entry) {
        return entry.booster->Type() == type && !entry.booster->IsRemoved();
    });
}

bool BoosterService::IsBoosterIdExist(const std::string& id) const { return Find(id) != nullptr; }

const Booster* BoosterService::GetBoosterBy(const std::string& id, bool removed) const {
    if (id.empty()) return nullptr;
    const Entry* entry = Find(id);
    if (entry == nullptr || (entry->booster->IsRemoved() && !removed)) return nullptr;
    return entry->booster.get();
}

const Booster* BoosterService::GetBoosterBy(EBoosterType type, bool removed) const {
    for (const Entry& entry : boosters_) {
        if (entry.booster->Type() != type) continue;
        // With removed ones allowed, an ended booster added earlier is returned ahead of a live
        // one.
        if (entry.booster->IsRemoved() && !removed) continue;
        return entry.booster.get();
    }
    return nullptr;
}

std::vector<const Booster*> BoosterService::GetBoostersBy(EBoosterType type, bool removed) const {
    std::vector<const Booster*> found;
    for (const Entry& entry : boosters_) {
        if (entry.booster->Type() != type) continue;
        if (entry.booster->IsRemoved() && !removed) continue;
        found.push_back(entry.booster.get());
    }
    return found;
}

float BoosterService::SumBoosterValues(EBoosterType type, float initValue,
                                       const SumFunctions::Function& summarizer) const {
    float running = initValue;
    // The order of the arguments matters for a summarizer that is not symmetric. With an adding
    // one, a start of 1 and values 2 and 3, the running value goes 1, 3, 6.
    for (const Booster* booster : GetBoostersBy(type, false)) running = summarizer(booster->Value(), running);
    return running;
}

float BoosterService::GetBoostersFillAmount(EBoosterType type) const {
    // The test counts removed boosters as well, so a list holding only ended ones gives 1 and not
    // 0.
    if (boosters_.empty()) return 0.0f;
    float smallest = 1.0f;
    for (const Booster* booster : GetBoostersBy(type, false)) {
        // Permanent boosters are passed over; timed ones at 0.8 and 0.3 give 0.3.
        if (booster->IsTimer()) smallest = std::min(smallest, booster->FillAmount());
    }
    return smallest;
}

std::string BoosterService::GetFreeBoosterId() { return random_->NewGuid(); }

void BoosterService::UpdateBoosters(double delta) {
    // The boosters held when the step begins (one that ends is removed while
    // its timer runs), in a list kept from frame to frame; a step started
    // from inside another takes a list of its own.
    if (inStep_) {
        for (const std::shared_ptr<Booster>& booster : Snapshot()) {
            if (!booster->IsRemoved()) booster->UpdateTimer(delta);
        }
        return;
    }
    inStep_ = true;
    stepping_.clear();
    for (const Entry& entry : boosters_) stepping_.push_back(entry.booster);
    for (const std::shared_ptr<Booster>& booster : stepping_) {
        // Tested just before each step, because a listener to an earlier booster's end may have
        // removed this one. The shares in the list keep even a forgotten booster valid until the
        // step is over, and boosters added meanwhile wait for the next step.
        if (!booster->IsRemoved()) booster->UpdateTimer(delta);
    }
    stepping_.clear();
    inStep_ = false;
}

void BoosterService::SaveCountdowns() { OnSaveData.Invoke(*this); }

void BoosterService::Update(const engine::FrameTime& time) {
    // Frames during a pause are skipped because OnUnpaused charges the whole pause in one step;
    // counting both would take the time twice.
    if (!paused_) UpdateBoosters(time.deltaTime);
}

void BoosterService::OnPaused() {
    paused_ = true;
    SaveCountdowns();
}

void BoosterService::OnUnpaused(double pauseSeconds) {
    paused_ = false;
    UpdateBoosters(pauseSeconds);
}

// The pointer leads into the list, so it is good only until a booster is added or erased.
BoosterService::Entry* BoosterService::Find(const std::string& id) {
    for (Entry& entry : boosters_) {
        if (entry.booster->Id() == id) return &entry;
    }
    return nullptr;
}

const BoosterService::Entry* BoosterService::Find(const std::string& id) const {
    for (const Entry& entry : boosters_) {
        if (entry.booster->Id() == id) return &entry;
    }
    return nullptr;
}

// Sharing ownership lets callers walk the result while listeners add or erase boosters.
std::vector<std::shared_ptr<Booster>> BoosterService::Snapshot() const {
    std::vector<std::shared_ptr<Booster>> held;
    held.reserve(boosters_.size());
    for (const Entry& entry : boosters_) held.push_back(entry.booster);
    return held;
}

void BoosterService::FireChanged(const Booster& booster, bool isBoosted) {
    if (bus_ != nullptr) bus_->Fire(BoostChangedSignal(&booster, isBoosted));
}

}  // namespace game
