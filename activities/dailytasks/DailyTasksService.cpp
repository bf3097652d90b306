/*
 * Runs each god's daily task slots on top of the game event service. A slot holds one event at a
 * time, under an id made from the god and the slot number: either a task or the wait before the
 * next one. Finished waits are refilled at once, finished tasks stay until CollectReward pays them
 * and starts a wait, and collected tasks count toward the day's milestones. Construct comes first,
 * then Load, then Begin, and the day check does nothing before Begin. TasksChanged tells listeners
 * which god to show again, and DataChanged triggers a save.
 */
#include "activities/dailytasks/DailyTasksService.h"

#include "activities/dailytasks/DailyTaskPicker.h"
#include "activities/dailytasks/DailyTaskSlot.h"
#include "activities/dailytasks/DailyTasksDay.h"
#include "engine/log/Log.h"
#include "engine/time/Ticks.h"
#include "foundation/collections/EnumUtils.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>
#include <limits>
#include <set>

namespace game {

namespace slot = daily_task_slot;

namespace {

// Raises a value below the least to it and logs the change: -3 with a least of 0 becomes 0. Larger
// values pass untouched.
void ClampAtLeast(std::int32_t& value, std::int32_t least, const std::string& what) {
    if (value >= least) return;
    engine::log::Warning("The saved daily task value " + what + " " + std::to_string(value) + " becomes " +
                         std::to_string(least));
    value = least;
}

}  // namespace

DailyTasksService::DailyTasksService() : engine::Object("DailyTasksService") {}

DailyTasksService::~DailyTasksService() = default;

void DailyTasksService::Construct(GameEventService& gameEvents, engine::IRandom& random, const engine::IClock& clock,
                                  const MetaSettings* settings, const DailyTaskDatabase* tasks,
                                  const DailyTasksRewardsDatabase* rewards, IDailyTasksWorld* world,
                                  SaveDataService* saveDataService) {
    // The services are kept as plain pointers and must outlive this object. Settings are copied,
    // with defaults when missing; the task table, the rewards table, the world and the save
    // service may be null and are tested where used.
    events_ = &gameEvents;
    random_ = &random;
    clock_ = &clock;
    settings_ = settings != nullptr ? *settings : MetaSettings{};
    tasks_ = tasks;
    rewards_ = rewards;
    world_ = world;
    save_ = saveDataService;
    if (saveDataService != nullptr) {
        saveDataService->AddSection(ELoadStep::DailyTasksService, *this);
        saveDataService->AddSaveTrigger(DataChanged);
        // Begin reads slot events that another service holds, so it waits for the end of the whole
        // load instead of running from Load.
        connections_ += saveDataService->OnLoadComplete.Subscribe([this] { Begin(); });
    }
}

void DailyTasksService::OnDestroy() {
    // Both groups hold subscriptions whose callbacks capture this object.
    finished_.clear();
    connections_.DisconnectAll();
}

void DailyTasksService::Load(std::optional<DailyTasksServiceData> section) {
    // No saved section means a fresh start with no gods; old data is replaced, not merged.
    data_ = section.value_or(DailyTasksServiceData{});
    ClampLoaded();
}

void DailyTasksService::ClampLoaded() {
    for (const std::string& god : data_.characterTasks.Keys()) {
        CharacterDailyTasksData& record = *data_.Find(god);
        // The map key decides whose record it is, and the id inside follows it.
        if (record.characterId != god) record.characterId = god;
        // This count bounds every loop over the slots, so it has to lie between 1 and kMaxSlots
        // before Begin walks them: a saved 0 becomes 1.
        if (record.tasksCount < 1 || record.tasksCount > kMaxSlots) {
            const std::int32_t clamped = std::clamp(record.tasksCount, 1, kMaxSlots);
            engine::log::Warning("The saved daily task slot count " + std::to_string(record.tasksCount) + " of \"" +
                                 god + "\" becomes " + std::to_string(clamped));
            record.tasksCount = clamped;
        }
        ClampAtLeast(record.tasksCompleted, 0, "tasksCompleted");
        ClampAtLeast(record.tasksCompletedPerDay, 0, "tasksCompletedPerDay");
        ClampAtLeast(record.tasksSkipped, 0, "tasksSkipped");
        ClampAtLeast(record.tasksSkippedPerDay, 0, "tasksSkippedPerDay");
        for (DailyRewardData& reward : record.dailyRewards) {
            ClampAtLeast(reward.rewardTasksCount, 0, "rewardTasksCount");
            ClampAtLeast(reward.crystalReward, 0, "crystalReward");
            if (reward.goldReward < engine::LargeNumber(0)) {
                engine::log::Warning("The saved daily milestone gold " + reward.goldReward.ToString() + " becomes 0");
                reward.goldReward = 0;
            }
        }
    }
}

void DailyTasksService::Begin() {
    if (begun_) return;
    // Runs once, however often the load completes; the flag also lets CheckDay start working.
    begun_ = true;
    const std::int64_t now = clock_->UtcNowTicks();
    // Without a save service the present moment stands in for the last save.
    const std::int64_t lastSave = save_ != nullptr ? save_->LastSaveTimestamp() : now;
    const daily_tasks_day::DayCheck day = daily_tasks_day::Check(data_.lastResetDay, lastSave, now);
    if (day.clampedFromFuture) {
        engine::log::Warning("The saved daily task reset day " + std::to_string(data_.lastResetDay) +
                             " lies ahead of today " + std::to_string(day.lastResetDay) + " and becomes today");
    }
    data_.lastResetDay = day.lastResetDay;
    for (const std::string& god : data_.characterTasks.Keys()) {
        const CharacterDailyTasksData* record = data_.Find(god);
        // A record without milestones gets the current table's even when no new day has come; its
        // counts of the day then start again from 0 as well.
        if (day.reset || record->dailyRewards.empty()) ResetCharacterDayTasksData(god);
        // The order matters: outdated events are replaced first, then the live ones are watched,
        // since loaded events have no subscription yet, and last the milestones that the saved
        // count already reached are paid.
        UpdateCharacterTaskGameEvents(god);
        for (const std::string& id : LiveSlotEvents(god)) WatchFinish(id);
        UpdateCharacterDailyRewardsState(god);
    }
    if (world_ != nullptr) Changed(world_->CurrentGodId());
    DataChanged.Invoke();
}

void DailyTasksService::Update(const engine::FrameTime&) { CheckDay(); }

void DailyTasksService::CheckDay() {
    // Before Begin the records may not be loaded, and a reset would work on the wrong data.
    if (!begun_ || clock_ == nullptr) return;
    const std::int64_t today = daily_tasks_day::DayOf(clock_->UtcNowTicks());
    if (today == data_.lastResetDay) return;
    // A day before the last reset is taken over without a reset: with 100 stored and 98 today, 98
    // is stored, the counts stay, and the next reset comes on day 99.
    if (today < data_.lastResetDay) {
        engine::log::Warning("The clock went back to the day " + std::to_string(today) +
                             " before the daily tasks' last reset " + std::to_string(data_.lastResetDay) +
                             ": no new day");
        data_.lastResetDay = today;
        DataChanged.Invoke();
        return;
    }
    ResetDayTasksData();
    // The counts are 0 now, so this pays milestones that ask for 0 tasks.
    for (const std::string& god : data_.characterTasks.Keys()) UpdateCharacterDailyRewardsState(god);
}

CharacterDailyTasksData DailyTasksService::NewRecord(const std::string& godId) const {
    CharacterDailyTasksData record;
    record.characterId = godId;
    record.tasksCount = std::clamp(settings_.startTasksCount, 1, kMaxSlots);
    return record;
}

void DailyTasksService::InitCharacter(const std::string& godId) {
    if (godId.empty()) return;
    if (!data_.IsCharacterOpened(godId)) {
        // The record goes into the map before the slots are filled, because filling them looks it
        // up there and does nothing without it.
        data_.characterTasks.Set(godId, NewRecord(godId));
        UpdateCharacterTaskGameEvents(godId);
        ResetCharacterDailyRewards(*data_.Find(godId));
        DataChanged.Invoke();
    }
    // Raised for a known god too, so a caller can rely on a TasksChanged after each call with a
    // god id.
    Changed(godId);
}

void DailyTasksService::ResetDayTasksData() {
    // Storing today keeps CheckDay from resetting again on the next frame, also after a reset from
    // the console.
    if (clock_ != nullptr) data_.lastResetDay = daily_tasks_day::DayOf(clock_->UtcNowTicks());
    for (const std::string& god : data_.characterTasks.Keys()) ResetCharacterDayTasksData(god);
    DataChanged.Invoke();
}

void DailyTasksService::ResetCharacterDayTasksData(const std::string& godId) {
    CharacterDailyTasksData* record = data_.Find(godId);
    if (record == nullptr) return;
    // Only the day's counts and the milestones start again: the totals, the running tasks and the
    // waits go on.
    record->tasksCompletedPerDay = 0;
    record->tasksSkippedPerDay = 0;
    ResetCharacterDailyRewards(*record);
    Changed(godId);
    DataChanged.Invoke();
}

void DailyTasksService::ResetCharacterDailyRewards(CharacterDailyTasksData& record) {
    // Built anew from the table, which also clears the completed marks; without a table the god
    // has no milestones.
    record.dailyRewards.clear();
    if (rewards_ != nullptr) {
        for (const DailyTasksRewardVo& row : rewards_->GetData()) {
            DailyRewardData reward;
            reward.characterId = record.characterId;
            reward.rewardTasksCount = std::max(0, row.completedTasksCount);
            reward.crystalReward = std::max(0, row.crystalReward);
            reward.spriteId = row.spriteId;
            reward.goldReward = row.goldReward;
            // Gold given as a time of income is turned into an amount now and stored, so income
            // that grows during the day does not change the milestone.
            if (row.incomeTimeGoldReward > 0 && world_ != nullptr) {
                reward.goldReward += world_->IncomeOverTime(row.incomeTimeGoldReward);
            }
            record.dailyRewards.push_back(std::move(reward));
        }
    }
    DataChanged.Invoke();
}

void DailyTasksService::UpdateCharacterDailyRewardsState(const std::string& godId) {
    CharacterDailyTasksData* record = data_.Find(godId);
    if (record == nullptr) return;
    bool paid = false;
    for (DailyRewardData& reward : record->dailyRewards) {
        // With 2 collected and milestones at 1, 2 and 4, the first two are paid unless marked
        // already, and the third waits.
        if (reward.isCompleted || reward.rewardTasksCount > record->tasksCompletedPerDay) continue;
        // Marked before paying, so a payment that calls back cannot pay twice.
        reward.isCompleted = true;
        if (world_ != nullptr) world_->Grant(reward.goldReward, reward.crystalReward);
        paid = true;
    }
    // Nothing is raised when nothing was paid, so calling this often brings no needless redraw or
    // save.
    if (paid) {
        Changed(godId);
        DataChanged.Invoke();
    }
}

void DailyTasksService::UpdateCharacterTaskGameEvents(const std::string& godId) {
    const CharacterDailyTasksData* record = data_.Find(godId);
    if (record == nullptr) return;
    // For each slot the outdated event goes first and the free slot is filled after it; a slot
    // with a valid event comes through unchanged.
    for (int index = 0; index < record->tasksCount; ++index) {
        UpdateTaskGameEventState(godId, index);
        InitTaskGameEvent(godId, index);
    }
}

void DailyTasksService::UpdateTaskGameEventState(const std::string& godId, int index) {
    const std::string id = GetGameEventId(godId, index);
    const std::shared_ptr<BaseGameEvent> event = events_->GetGameEvent(id);
    if (!event) return;
    if (slot::IsDelay(event.get())) {
        // A wait that has finished but is still present makes room for a task; a running one is
        // kept.
        if (event->IsFinished()) RemoveSlotEvent(id);
        return;
    }
    const DailyTaskVo* row = GetDailyTaskVo(event.get());
    // The event must still match its table row in kind, target and, for signal tasks, signal type.
    // If the row now asks for 20 and the event was made for 10, the event is removed and the slot
    // gets a new task.
    const bool stale = row == nullptr ||
                       (event->EventType() == EGameEventType::Signal &&
                        (row->signalType == EGameEventSignalType::None || row->signalType != slot::SignalType(event.get()))) ||
                       event->EventType() != row->eventType || event->TargetValue() != row->targetCount;
    if (stale) RemoveSlotEvent(id);
}

void DailyTasksService::InitTaskGameEvent(const std::string& godId, int index) {
    const std::string id = GetGameEventId(godId, index);
    if (const std::shared_ptr<BaseGameEvent> event = events_->GetGameEvent(id)) {
        const bool delay = slot::IsDelay(event.get());
        const DailyTaskVo* row = delay ? nullptr : GetDailyTaskVo(event.get());
        // Checked again here, so that the slot is free for a new event whenever its present one is
        // over or has no matching row.
        if ((delay && event->IsFinished()) || (!delay && (row == nullptr || row->signalType != slot::SignalType(event.get())))) {
            RemoveSlotEvent(id);
        }
    }
    // An occupied slot ends here, which makes it harmless to call this for every slot after any
    // change.
    if (!IsTaskAvailable(godId, index) || !events_->IsGameEventIdFree(id) || tasks_ == nullptr) return;

    // Collects the table ids of the tasks in this god's slots, so the picker knows which are
    // taken. Empty slots and waits give no row and add nothing.
    std::set<int> held;
    const CharacterDailyTasksData& record = *data_.Find(godId);
    for (int other = 0; other < record.tasksCount; ++other) {
        const std::shared_ptr<BaseGameEvent> event = events_->GetGameEvent(GetGameEventId(godId, other));
        if (const DailyTaskVo* row = GetDailyTaskVo(event.get())) held.insert(row->id);
    }
    const DailyTaskVo* row = DailyTaskPicker::Pick(*tasks_, held, *random_);
    // With no task to give the slot stays empty, and listeners are told because its former event
    // may be gone.
    if (row == nullptr) {
        Changed(godId);
        return;
    }
    std::shared_ptr<BaseGameEvent> event;
    if (row->eventType == EGameEventType::Timer) {
        // The false keeps the event after it finishes: a finished task has to stay until its
        // reward is collected.
        events_->CreateGameEvent(row->targetCount, false, id);
        event = events_->GetGameEvent(id);
    } else if (row->eventType == EGameEventType::Signal) {
        // Without a world the highest unlocked level counts as 0.
        const int maxLevel = world_ != nullptr ? world_->MaxUnitUnlockedLevel() : 0;
        const int level = DailyTaskPicker::UnitLevelOf(*row, maxLevel, *random_);
        SignalGameEventData selector;
        selector.signalType = row->signalType;
        // The chosen level narrows the signal to one unit level; it is stored on the event below
        // so that the page can name the same one.
        selector.signalParam = level;
        GameEventData data;
        data.targetValue = row->targetCount;
        data.isAutoRemove = false;
        events_->CreateGameEvent(selector, data, id);
        event = events_->GetGameEvent(id);
        if (event) event->SetMetaData(slot::kUnitLevel, std::to_string(level));
    } else {
        // A row of another kind makes no event, so the slot stays empty.
        return;
    }
    if (!event) return;
    // The reward is worked out when the task is given and stored on the event. The page shows and
    // CollectReward pays this stored amount, even if income or the table changes meanwhile.
    engine::LargeNumber gold = row->goldReward;
    if (row->incomeTimeGoldReward > 0 && world_ != nullptr) gold += world_->IncomeOverTime(row->incomeTimeGoldReward);
    // These values link the event back to its table row, god and slot; later checks and the reward
    // payment depend on them.
    event->SetMetaData(slot::kTaskVoId, std::to_string(row->id));
    event->SetMetaData(slot::kCharacterId, godId);
    event->SetMetaData(slot::kIndex, std::to_string(index));
    event->SetMetaData(slot::kGoldReward, slot::GoldText(gold));
    event->SetMetaData(slot::kCrystalReward, std::to_string(std::max(0, row->crystalReward)));
    // Written for timer tasks too, because the check at the start of this method compares it with
    // the row whatever the kind.
    event->SetMetaData(slot::kSignalType, std::string(EnumUtils<EGameEventSignalType>::NameOf(row->signalType)));
    WatchFinish(id);
    Changed(godId);
}

bool DailyTasksService::CollectReward(const std::string& eventId) {
    const std::shared_ptr<BaseGameEvent> event = events_->GetGameEvent(eventId);
    const std::optional<slot::Owner> owner = event ? slot::OwnerOf(*event) : std::nullopt;
    CharacterDailyTasksData* record = owner ? data_.Find(owner->godId) : nullptr;
    // Only a finished task is paid, and its id must be the one its stored god and slot give, so an
    // event under a wrong id cannot free another slot.
    if (record == nullptr || slot::IsDelay(event.get()) || !event->IsFinished() ||
        eventId != GetGameEventId(owner->godId, owner->slot)) {
        engine::log::Warning("The daily task \"" + eventId + "\" is no finished task and is not collected");
        return false;
    }
    const engine::LargeNumber gold = slot::GoldReward(event.get());
    const int crystals = std::max(0, slot::CrystalReward(event.get()));
    // The slot leaves its finished state first: nothing can collect it again.
    SetTaskDelay(owner->godId, owner->slot, DelaySeconds());
    // Fetched again instead of kept: SetTaskDelay calls the TasksChanged listeners, which may have
    // touched the records.
    record = data_.Find(owner->godId);
    // Counts up without overflow: 5 becomes 6, and the largest 32-bit value stays where it is.
    record->tasksCompleted = std::min(record->tasksCompleted, std::numeric_limits<std::int32_t>::max() - 1) + 1;
    record->tasksCompletedPerDay = std::min(record->tasksCompletedPerDay, std::numeric_limits<std::int32_t>::max() - 1) + 1;
    if (world_ != nullptr) world_->Grant(gold, crystals);
    // Has to follow the raised count of the day, as the milestones are measured against it.
    UpdateCharacterDailyRewardsState(owner->godId);
    Changed(owner->godId);
    DataChanged.Invoke();
    return true;
}

bool DailyTasksService::SkipTask(const std::string& eventId) {
    const std::shared_ptr<BaseGameEvent> event = events_->GetGameEvent(eventId);
    const std::optional<slot::Owner> owner = event ? slot::OwnerOf(*event) : std::nullopt;
    CharacterDailyTasksData* record = owner ? data_.Find(owner->godId) : nullptr;
    if (record == nullptr || slot::IsDelay(event.get()) || event->IsFinished()) {
        engine::log::Warning("The daily task \"" + eventId + "\" is no running task and is not skipped");
        return false;
    }
    // Read before the counts go up, or it could never be 0. It is asked of the whole data, not of
    // this god's record.
    const bool free = data_.TasksSkippedPerDay() == 0;
    record->tasksSkipped = std::min(record->tasksSkipped, std::numeric_limits<std::int32_t>::max() - 1) + 1;
    record->tasksSkippedPerDay = std::min(record->tasksSkippedPerDay, std::numeric_limits<std::int32_t>::max() - 1) + 1;
    // A free skip fills the slot with a new task at once; a later one on the same day puts a wait
    // in it first.
    if (free) {
        RemoveSlotEvent(eventId);
        UpdateCharacterTaskGameEvents(owner->godId);
    } else {
        SetTaskDelay(owner->godId, owner->slot, DelaySeconds());
    }
    Changed(owner->godId);
    DataChanged.Invoke();
    return true;
}

bool DailyTasksService::SkipDelay(const std::string& eventId) {
    const std::shared_ptr<BaseGameEvent> event = events_->GetGameEvent(eventId);
    const std::optional<slot::Owner> owner = event ? slot::OwnerOf(*event) : std::nullopt;
    // Quietly false when the wait has ended or a task has taken the slot, as can happen while an
    // ad is playing.
    if (!owner || !slot::IsDelay(event.get())) return false;
    RemoveSlotEvent(eventId);
    // Filling the freed slot raises TasksChanged, so nothing more is announced here.
    UpdateCharacterTaskGameEvents(owner->godId);
    return true;
}

void DailyTasksService::ResetDelayTasks() {
    for (const std::string& god : data_.characterTasks.Keys()) {
        // The ids are a separate list, so removing events does not disturb the loop.
        for (const std::string& id : LiveSlotEvents(god)) {
            if (slot::IsDelay(events_->GetGameEvent(id).get())) RemoveSlotEvent(id);
        }
        UpdateCharacterTaskGameEvents(god);
    }
}

void DailyTasksService::SetTaskDelay(const std::string& godId, int index, int seconds) {
    const std::string id = GetGameEventId(godId, index);
    // The slot's id must be free before a new event can take it, whatever was in the slot.
    if (!events_->IsGameEventIdFree(id)) RemoveSlotEvent(id);
    if (!IsTaskAvailable(godId, index)) return;
    // A wait of no time is no wait: a countdown of 0 s never reports its end.
    if (seconds <= 0) {
        // The next task comes straight away, as if the wait had already ended.
        UpdateCharacterTaskGameEvents(godId);
        return;
    }
    // The true lets the event service drop the wait when it ends; tasks are created with false.
    events_->CreateGameEvent(seconds, true, id);
    if (const std::shared_ptr<BaseGameEvent> event = events_->GetGameEvent(id)) {
        // This mark is what tells a wait from a task everywhere else, and the god and slot name
        // its owner for SkipDelay.
        event->SetMetaData(slot::kIsDelay, "true");
        event->SetMetaData(slot::kCharacterId, godId);
        event->SetMetaData(slot::kIndex, std::to_string(index));
        WatchFinish(id);
    }
    Changed(godId);
}

void DailyTasksService::RemoveSlotEvent(const std::string& eventId) {
    // The subscription goes before the event, so the removal itself cannot be taken for a finish.
    finished_.erase(eventId);
    events_->RemoveGameEvent(eventId);
}

void DailyTasksService::WatchFinish(const std::string& eventId) {
    const std::shared_ptr<BaseGameEvent> event = events_->GetGameEvent(eventId);
    if (!event) return;
    // There is one entry for each slot id, so watching the same slot again replaces the entry. The
    // id is captured by value, as the caller's string may be gone when the event finishes.
    finished_[eventId] = event->Finished.Subscribe([this, eventId](BaseGameEvent&, int) { OnGameEventFinished(eventId); });
}

void DailyTasksService::OnGameEventFinished(const std::string& eventId) {
    const std::shared_ptr<BaseGameEvent> event = events_->GetGameEvent(eventId);
    // An auto-removed wait is no longer live: its owner is read from the
    // id's god, so a finished wait is recognised either way.
    for (const std::string& god : data_.characterTasks.Keys()) {
        const CharacterDailyTasksData* record = data_.Find(god);
        for (int index = 0; index < record->tasksCount; ++index) {
            if (GetGameEventId(god, index) != eventId) continue;
            // A finished task keeps its slot and only the listeners are told; the count and the
            // reward wait for CollectReward.
            if (event && !slot::IsDelay(event.get())) {
                Changed(god);
                return;
            }
            finished_.erase(eventId);
            if (event) events_->RemoveGameEvent(eventId);
            // The wait is over, so the free slot gets its next task.
            UpdateCharacterTaskGameEvents(god);
            return;
        }
    }
}

// True for slot numbers from 0 up to the god's slot count, not including it; a god without a
// record has no slots.
bool DailyTasksService::IsTaskAvailable(const std::string& godId, int index) const {
    const CharacterDailyTasksData* record = data_.Find(godId);
    return record != nullptr && index >= 0 && index < record->tasksCount;
}

void DailyTasksService::Changed(const std::string& godId) {
    // An empty god id is not announced, such as when Begin finds no god on the altar.
    if (!godId.empty()) TasksChanged.Invoke(godId);
}

std::string DailyTasksService::GetGameEventId(const std::string& godId, int index) {
    return slot::GameEventId(godId, index);
}

std::vector<std::string> DailyTasksService::LiveSlotEvents(const std::string& godId) const {
    std::vector<std::string> ids;
    const CharacterDailyTasksData* record = data_.Find(godId);
    if (record == nullptr || events_ == nullptr) return ids;
    // The ids come in slot order with the empty slots left out: with events in slots 0 and 2 the
    // list has two ids. The page relies on this order.
    for (int index = 0; index < record->tasksCount; ++index) {
        std::string id = GetGameEventId(godId, index);
        if (events_->GetGameEvent(id)) ids.push_back(std::move(id));
    }
    return ids;
}

std::shared_ptr<BaseGameEvent> DailyTasksService::Event(const std::string& eventId) const {
    // Null before Construct as well as for an id with no live event.
    return events_ != nullptr ? events_->GetGameEvent(eventId) : nullptr;
}

bool DailyTasksService::IsTaskDelay(const std::string& godId, int index, int& seconds) const {
    // Set first, so the caller gets 0 with every false.
    seconds = 0;
    if (!data_.IsCharacterOpened(godId)) return false;
    const std::shared_ptr<BaseGameEvent> event = Event(GetGameEventId(godId, index));
    if (!event || !slot::IsDelay(event.get())) return false;
    seconds = event->InvertedValue();
    return true;
}

const DailyTaskVo* DailyTasksService::GetDailyTaskVo(const BaseGameEvent* event) const {
    // Gives null for no event, for a wait and without a task table, so callers can pass whatever a
    // slot holds.
    if (event == nullptr || tasks_ == nullptr || slot::IsDelay(event)) return nullptr;
    std::string text;
    if (!event->TryGetMetaData(slot::kTaskVoId, text)) return nullptr;
    return tasks_->GetTask(slot::TaskVoId(event));
}

int DailyTasksService::DelaySeconds() const {
    // Whole seconds only: 90.9 s becomes 90, and a delay below one second becomes 0, which
    // SetTaskDelay takes as no wait.
    const std::int64_t seconds = settings_.delayTime.Value() / engine::TicksPerSecond;
    // A negative setting gives 0, and one too long for 32 bits gives the largest value instead of
    // wrapping round.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace game
