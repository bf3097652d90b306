#pragma once

#include "activities/dailytasks/DailyTasksData.h"
#include "activities/dailytasks/IDailyTasksWorld.h"
#include "data/tables/tasks/DailyTaskDatabase.h"
#include "data/tables/tasks/DailyTasksRewardsDatabase.h"
#include "economy/gameevents/GameEventService.h"
#include "engine/core/Object.h"
#include "engine/di/Injectable.h"
#include "engine/random/Random.h"
#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "engine/time/Clock.h"
#include "shell/save/ISavedSection.h"
#include "shell/save/SaveDataService.h"
#include "shell/settings/GameSettings.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {


// Every god's daily tasks. A god has a few slots, each a game event
// "dailyTask{god}{slot}" holding a task (merge, unbox, create or discover
// dolls, or play a while) or a wait before the next one. A finished task is
// collected for gold and crystals, counts towards the god's milestones of
// the day (each paid once) and puts its slot into a wait. A running task may
// be skipped: the first skip of the day over all gods deals a new task at
// once, later skips wait. A wait ends by itself or by a rewarded ad, and a
// new task is dealt by a weighted pick among the rows the god does not hold.
//
// The day is a whole UTC date: a new date resets the day's counters and
// milestones at start-up and while the game runs past midnight; a clock set
// back is no new day. State: the main save's section "dailyTasksServiceData".
class DailyTasksService : public engine::Object, public ISavedSection<DailyTasksServiceData> {
public:
    // The most slots a god may have; a saved count outside 1..this is clamped.
    static constexpr int kMaxSlots = 12;

    DailyTasksService();
    ~DailyTasksService() override;

    POPPET_INJECTABLE()
    // Takes the collaborators. Without settings the code defaults hold, without
    // tables no task is dealt, without a world nothing is paid. The save
    // service (none in some tests) loads the section and starts the service
    // when loading is over; without it the owner calls Load and Begin.
    void Construct(GameEventService& gameEvents, engine::IRandom& random, const engine::IClock& clock,
                   const MetaSettings* settings, const DailyTaskDatabase* tasks,
                   const DailyTasksRewardsDatabase* rewards, IDailyTasksWorld* world,
                   SaveDataService* saveDataService);

    // ISavedSection: the saved section (none for a new game), its values
    // out of range clamped with a warning.
    void Load(std::optional<DailyTasksServiceData> section) override;
    const DailyTasksServiceData& GetSectionData() const override { return data_; }
    const DailyTasksServiceData& GetData() const { return data_; }

    // The start once every service has loaded: the day check, every god's
    // slots checked and dealt, the milestones reached paid.
    void Begin();
    // A new UTC date since the last reset resets the day (the game calls it
    // every frame; cheap when the date is unchanged).
    void CheckDay();

    // The god's page is opened: her record is made when she has none, with
    // her slots dealt and her milestones built. Raises TasksChanged for her.
    void InitCharacter(const std::string& godId);
    // Collects a finished task not collected yet: pays it, counts it, pays
    // the milestones it reaches and puts the slot into a wait. False
    // (logged) for anything else: no event, a wait, a running task.
    bool CollectReward(const std::string& eventId);
    // Skips a running task: free once a day over all gods, else the slot
    // waits. False (logged) for a wait, a finished task or no task.
    bool SkipTask(const std::string& eventId);
    // Ends a wait at once (after a rewarded ad) and deals the slot. False
    // when the event is no live wait (it ended meanwhile, or was dealt again).
    bool SkipDelay(const std::string& eventId);

    // The day reset of every god (console "dailyTasks.reset.day").
    void ResetDayTasksData();
    // Ends every wait of every god and deals new tasks ("dailyTasks.reset.delay").
    void ResetDelayTasks();

    // Readers for the page.
    const CharacterDailyTasksData* Record(const std::string& godId) const { return data_.Find(godId); }
    static std::string GetGameEventId(const std::string& godId, int slot);
    // The ids of the god's slots that hold a live event, in slot order.
    std::vector<std::string> LiveSlotEvents(const std::string& godId) const;
    std::shared_ptr<BaseGameEvent> Event(const std::string& eventId) const;
    // True when the slot holds a wait; seconds = what is left of it.
    bool IsTaskDelay(const std::string& godId, int slot, int& seconds) const;
    // The row of a task event, or null.
    const DailyTaskVo* GetDailyTaskVo(const BaseGameEvent* event) const;
    // The wait after a collect or a skip, in whole seconds.
    int DelaySeconds() const;
    IDailyTasksWorld* World() const { return world_; }

    // A need-save trigger.
    engine::Event<> DataChanged;
    // A god's slots or counters changed: her page rebuilds.
    engine::Event<const std::string&> TasksChanged;

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    void ClampLoaded();
    CharacterDailyTasksData NewRecord(const std::string& godId) const;
    void ResetCharacterDayTasksData(const std::string& godId);
    void ResetCharacterDailyRewards(CharacterDailyTasksData& record);
    void UpdateCharacterDailyRewardsState(const std::string& godId);
    void UpdateCharacterTaskGameEvents(const std::string& godId);
    void UpdateTaskGameEventState(const std::string& godId, int slot);
    void InitTaskGameEvent(const std::string& godId, int slot);
    void SetTaskDelay(const std::string& godId, int slot, int seconds);
    void RemoveSlotEvent(const std::string& eventId);
    void WatchFinish(const std::string& eventId);
    void OnGameEventFinished(const std::string& eventId);
    bool IsTaskAvailable(const std::string& godId, int slot) const;
    void Changed(const std::string& godId);

    GameEventService* events_ = nullptr;
    engine::IRandom* random_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    MetaSettings settings_;
    const DailyTaskDatabase* tasks_ = nullptr;
    const DailyTasksRewardsDatabase* rewards_ = nullptr;
    IDailyTasksWorld* world_ = nullptr;
    SaveDataService* save_ = nullptr;
    DailyTasksServiceData data_;
    bool begun_ = false;
    std::map<std::string, engine::Connection> finished_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
