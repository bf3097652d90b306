/*
 * Owns the list of game events and keeps it in step with the id index, the list of countdowns and
 * the save file. Creating and loading both go through Adopt, which starts an event and then
 * subscribes to it. From there an event's own announcements set two flags: one that the file is
 * behind, one that something was removed. Removal only marks an event; UpdateTimers is the one
 * place that takes it out of all three containers. Construct must run before events are made or
 * loaded, since they need its clock, bus and random source.
 */
#include "economy/gameevents/GameEventService.h"

#include "economy/gameevents/CounterGameEvent.h"
#include "economy/gameevents/IGameEventSignals.h"
#include "economy/gameevents/SignalGameEvent.h"
#include "economy/gameevents/TimerGameEvent.h"
#include "engine/core/QuitRequest.h"
#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/signals/PauseSignals.h"
#include "foundation/time/Timestamp.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace game {

GameEventService::GameEventService() : engine::Object("GameEventService") {}

GameEventService::~GameEventService() = default;

void GameEventService::InjectDependencies(engine::di::Container& container) {
    // Set first because Adopt copies this pointer into each event as it starts; an event adopted
    // earlier would keep a null one.
    UseGameSignals(container.TryResolve<IGameEventSignals>());
    container.Inject(*this);
}

void GameEventService::Construct(engine::SignalBus& signalBus, SaveDataService* saveDataService,
                                 const engine::IClock& clock, engine::IRandom& random) {
    bus_ = &signalBus;
    saveDataService_ = saveDataService;
    clock_ = &clock;
    random_ = &random;
    // The whole pause is applied as one step, through the same path as a frame's delta.
    connections_ += signalBus.Subscribe<GameUnpausedSignal>(
        [this](const GameUnpausedSignal& signal) { UpdateTimers(TotalSeconds(signal.PauseTime())); });
    connections_ += signalBus.Subscribe<GamePausedSignal>(std::function<void()>([this] { SaveCountdowns(); }));
    if (saveDataService != nullptr) {
        saveDataService->AddComponent(ELoadStep::GameEventService, *this);
        // Countdowns are written with every main save, so a reload never
        // gives back time already used.
        connections_ += saveDataService->OnMainSaveWritten.Subscribe([this] { SaveCountdowns(); });
    }
}

void GameEventService::Load() {
    std::optional<gameevent::SavedData> stored;
    if (!SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored)) return;

    Timestamp lastSave;
    if (saveDataService_ != nullptr) lastSave.Init(saveDataService_->LastSaveTimestamp());
    const double absence = TotalSeconds(lastSave.PlayerAbsenceTime(*clock_));

    // Holds back the write that each changed event would otherwise ask for. Every way out below
    // must clear it, or later changes would no longer ask for a write.
    loading_ = true;
    for (GameEventData& record : stored->eventDataset) {
        // A file of many events may take long: a quit asked for meanwhile
        // stops here, and nothing of the part loaded is written back.
        if (engine::QuitRequested()) {
            loading_ = false;
            return;
        }
        std::shared_ptr<BaseGameEvent> event = MakeEvent(record.type);
        if (!event) {
            // The record does not enter the list, so the next file built from the list no longer
            // holds it.
            engine::json::ReportRepair(engine::log::Level::Warning,
                                       engine::text::Format("The game event \"{0}\" of unknown type {1} is skipped",
                                                            record.id, static_cast<int>(record.type)));
            continue;
        }
        Adopt(std::move(event), std::move(record));
    }
    // One step catches up every countdown, still under the loading flag, so any number of them
    // ending here leads to the single write below.
    UpdateTimers(absence);
    loading_ = false;
    OnSaveData.Invoke(*this);
}

// Gives null for a type without a class, which Load checks for; the Create methods pass only known
// types.
std::shared_ptr<BaseGameEvent> GameEventService::MakeEvent(EGameEventType type) const {
    switch (type) {
        case EGameEventType::Timer:
            return std::make_shared<TimerGameEvent>(*clock_);
        case EGameEventType::Signal:
            return std::make_shared<SignalGameEvent>();
        case EGameEventType::Counter:
            return std::make_shared<CounterGameEvent>();
        default:
            return nullptr;
    }
}

const gameevent::SavedData& GameEventService::GetData() const {
    // Taking the records counts as writing them, so SaveCountdowns stays quiet until something
    // moves again. The result is a shared buffer that the next call overwrites.
    moved_ = false;
    saved_.eventDataset.clear();
    saved_.eventDataset.reserve(events_.size());
    for (const Entry& entry : events_) saved_.eventDataset.push_back(entry.event->GetData());
    return saved_;
}

std::string GameEventService::CreateGameEvent(std::int32_t time, bool isAutoRemove, const std::string& id) {
    GameEventData data;
    data.targetValue = time;
    data.isAutoRemove = isAutoRemove;
    return Add(MakeEvent(EGameEventType::Timer), std::move(data), id);
}

std::string GameEventService::CreateCounterGameEvent(std::int32_t target, bool isAutoRemove, const std::string& id) {
    GameEventData data;
    data.targetValue = target;
    data.isAutoRemove = isAutoRemove;
    return Add(MakeEvent(EGameEventType::Counter), std::move(data), id);
}

std::string GameEventService::CreateGameEvent(const SignalGameEventData& signalData, GameEventData data,
                                              const std::string& id) {
    data.signalEventData = signalData;
    return Add(MakeEvent(EGameEventType::Signal), std::move(data), id);
}

std::string GameEventService::Add(std::shared_ptr<BaseGameEvent> event, GameEventData data, const std::string& id) {
    // An id held by a live event is replaced rather than refused: asking for "a" while "a" is live
    // gives a fresh id, so callers must keep the returned one. A removed event does not block its
    // id.
    data.id = (id.empty() || !IsGameEventIdFree(id)) ? FreeGameEventId() : id;
    // Copied now, because the record is moved away on the next line.
    const std::string chosen = data.id;
    Adopt(std::move(event), std::move(data));
    OnSaveData.Invoke(*this);
    return chosen;
}

void GameEventService::Adopt(std::shared_ptr<BaseGameEvent> event, GameEventData data) {
    GameEventInitParams params;
    params.data = std::move(data);
    params.signalBus = bus_;
    params.gameSignals = gameSignals_;
    // Runs before the subscriptions below, so nothing raised during the start is heard here. That
    // is why a removal at the start, as with a signal event of no known kind, is looked up by hand
    // further down.
    event->Init(std::move(params));

    Entry entry;
    entry.event = event;
    entry.finished = event->Finished.Subscribe([](BaseGameEvent& finished, int) {
        if (finished.IsAutoRemove()) finished.Remove();
    });
    entry.dataChanged = event->DataChanged.Subscribe([this](BaseGameEvent& changed) {
        // Both flags are set before the write is asked for: GetData clears the first, and setting
        // it afterwards would mark a file just built as behind.
        moved_ = true;
        if (changed.IsRemoved()) removals_ = true;
        if (!loading_) OnSaveData.Invoke(*this);
    });
    entry.updated = event->Updated.Subscribe([this](BaseGameEvent&, int) { moved_ = true; });
    if (event->IsRemoved()) removals_ = true;
    if (dynamic_cast<TimerGameEvent*>(event.get()) != nullptr) timers_.push_back(event);
    moved_ = true;
    byId_[event->Id()].push_back(event);
    events_.push_back(std::move(entry));
}

void GameEventService::RemoveGameEvent(const std::string& id) {
    if (std::shared_ptr<BaseGameEvent> event = GetGameEvent(id)) event->Remove();
}

bool GameEventService::TryGetGameEvent(const std::string& id, std::shared_ptr<BaseGameEvent>& gameEvent) const {
    gameEvent = GetGameEvent(id);
    return gameEvent != nullptr;
}

std::shared_ptr<BaseGameEvent> GameEventService::GetGameEvent(const std::string& id) const {
    const auto found = byId_.find(id);
    if (found == byId_.end()) return nullptr;
    for (const std::shared_ptr<BaseGameEvent>& event : found->second) {
        // A removed event stays in the index until the next update, so it is stepped over here;
        // its id can then be used again within the same frame.
        if (!event->IsRemoved()) return event;
    }
    return nullptr;
}

bool GameEventService::IsGameEventIdFree(const std::string& id) const { return GetGameEvent(id) == nullptr; }

std::string GameEventService::FreeGameEventId() { return random_->NewGuid(); }

void GameEventService::UpdateTimers(double delta) {
    // The events as they stand when the update starts; an event added or
    // removed by a finishing timer counts from the next update. The list
    // keeps its room from frame to frame, so a frame allocates nothing; an
    // update reached from inside one takes a list of its own.
    std::vector<std::shared_ptr<BaseGameEvent>> own;
    // A nested call must not clear the list the outer loop is walking. The list shares ownership,
    // so an event that a nested update drops stays alive until the walk is over.
    std::vector<std::shared_ptr<BaseGameEvent>>& held = updating_ ? own : updated_;
    const bool outer = !updating_;
    updating_ = true;
    // Without a removal since the last update only the countdowns have
    // anything to do.
    const bool removals = std::exchange(removals_, false);
    held.clear();
    // A removed event may be a counter or a signal event, which the countdown list does not hold,
    // so the whole list is walked to reach it.
    if (removals) {
        for (const Entry& entry : events_) held.push_back(entry.event);
    } else {
        held.insert(held.end(), timers_.begin(), timers_.end());
    }
    for (const std::shared_ptr<BaseGameEvent>& event : held) {
        if (event->IsRemoved()) {
            event->Finish();
        } else if (auto* timer = dynamic_cast<TimerGameEvent*>(event.get())) {
            // Asked before the step, since the step that ends a countdown changes its record too.
            if (!timer->GetTimer().IsTimerFinished()) moved_ = true;
            timer->UpdateTimer(delta);
        }
    }
    // Lets go of the events but keeps the capacity for the next frame.
    held.clear();
    if (outer) updating_ = false;
    // Events removed while this update ran are dropped with the others.
    if (removals || removals_) {
        removals_ = false;
        const auto removed = [](const std::shared_ptr<BaseGameEvent>& event) { return event->IsRemoved(); };
        // The index is cleaned first because the ids to look up come from the entries erased
        // below. Only the removed event leaves its id's list, so a live one sharing the id can
        // still be found.
        for (const Entry& entry : events_) {
            if (!removed(entry.event)) continue;
            const auto found = byId_.find(entry.event->Id());
            if (found == byId_.end()) continue;
            std::erase(found->second, entry.event);
            if (found->second.empty()) byId_.erase(found);
        }
        std::erase_if(events_, [&](const Entry& entry) { return removed(entry.event); });
        std::erase_if(timers_, removed);
    }
}

void GameEventService::DataChanged() { OnSaveData.Invoke(*this); }

void GameEventService::SaveCountdowns() {
    // A file that holds every event as it stands is not built again.
    if (moved_) OnSaveData.Invoke(*this);
}

void GameEventService::Update(const engine::FrameTime& time) { UpdateTimers(time.deltaTime); }

std::vector<std::shared_ptr<BaseGameEvent>> GameEventService::Snapshot() const {
    std::vector<std::shared_ptr<BaseGameEvent>> held;
    held.reserve(events_.size());
    for (const Entry& entry : events_) held.push_back(entry.event);
    return held;
}

}  // namespace game
