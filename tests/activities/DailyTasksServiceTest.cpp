/*
 * Tests the daily tasks from the bottom up: the day check, the gold text, the weighted pick of a
 * row, then the whole service. The service tests share a fixture that builds an event service and
 * a daily-tasks service over fake signals, a fake world and a clock moved by hand. Merges raised
 * on the fake signals reach the task counters of the event service; a test then collects or skips
 * by the slot's event id and reads the outcome from the world's totals and the service's records.
 * Settings and tables are filled before Make, which loads and begins the service.
 */
#include "activities/dailytasks/DailyTaskPicker.h"
#include "activities/dailytasks/DailyTaskSlot.h"
#include "activities/dailytasks/DailyTasksDay.h"
#include "activities/dailytasks/DailyTasksService.h"
#include "data/tables/core/TableImport.h"
#include "economy/gameevents/GameEventService.h"
#include "economy/gameevents/IGameEventSignals.h"
#include "engine/log/Log.h"
#include "foundation/signals/PauseSignals.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/random/SystemRandom.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Calendar.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// A world that pays into counters the test reads.
class FakeWorld final : public IDailyTasksWorld {
public:
    // One gold for each second, so a reward given as income time has a value that can be read off:
    // 60 seconds pay 60.
    engine::LargeNumber IncomeOverTime(int seconds) const override { return engine::LargeNumber(seconds); }
    int MaxUnitUnlockedLevel() const override { return 5; }
    // Levels count from 0 and ids from 1: level 4 gives "Doll-05".
    std::string UnitIdByLevel(int level) const override { return "Doll-0" + std::to_string(level + 1); }
    std::string CurrentGodId() const override { return "A"; }
    // The parameters hide the members of the same names, hence the this-> on the left of each sum.
    void Grant(const engine::LargeNumber& gold, int crystals) override {
        this->gold += gold;
        this->crystals += crystals;
    }
    engine::LargeNumber gold = 0;
    int crystals = 0;
};

// Merges the test raises by hand.
class FakeSignals final : public IGameEventSignals {
public:
    // The event data is ignored, so one Invoke of merged counts for every listening task at once,
    // whichever slot it is in.
    engine::Connection Listen(const SignalGameEventData&, std::function<void()> count) override {
        return merged.Subscribe(std::move(count));
    }
    engine::Event<> merged;
};

template <class T>
void Import(T& table, const std::string& csv) {
    std::vector<std::string> problems;
    // ASSERT_TRUE leaves only this function. After a failed import the caller goes on, with the
    // test already marked as failed.
    ASSERT_TRUE(ImportWorksheetText(table, csv, table.AssociatedWorksheet() + ".csv", &problems))
        << (problems.empty() ? "?" : problems.front());
}

// Equal chances make each row as likely as the others, and the largest target is 9, so Merge(100)
// finishes whichever task was dealt.
const char* kMergeTasks =
    "Id,SpriteId,TaskType,TaskParams,Chance\n"
    "1,TaskMerge,MergeUnitCount,TargetCount{2};CrystalReward{3};GoldReward{1E+2},1\n"
    "2,TaskMerge,MergeUnitCount,TargetCount{5};CrystalReward{4},1\n"
    "3,TaskMerge,MergeUnitCount,TargetCount{9};CrystalReward{5},1\n";

// The service over its own game events, tables, world and clock; no save
// service, so the test loads and begins it.
class DailyTasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Import(tasks, kMergeTasks);
        Import(rewards, "CompletedTasksCount,GoldReward,CrystalReward,IncomeTimeGoldReward,SpriteId\n"
                        "1,0,10,0,DailyReward1\n2,0,20,0,DailyReward2\n");
        // Two slots for a god, and a wait of one hour, which the tests read back as 3600 seconds.
        settings.startTasksCount = 2;
        settings.delayTime = TimeData(0, 1, 0, 0);
    }

    // Can be called again within a test to play the next start of the game: both services are new,
    // while the bus, clock, tables, settings and the world's totals carry over.
    DailyTasksService& Make(std::optional<DailyTasksServiceData> saved = std::nullopt) {
        // The bus outlives the services, so a second Make in the same test finds the signals
        // already declared and must not declare them again.
        if (!bus.IsDeclared<GameUnpausedSignal>()) {
            bus.Declare<GamePausedSignal>();
            bus.Declare<GameUnpausedSignal>();
        }
        // The old service was constructed over the old event service, so it is let go first;
        // replacing keptEvents before it would pull the events from under it.
        keptService.reset();
        keptEvents = std::make_shared<GameEventService>();
        events = keptEvents.get();
        events->Construct(bus, nullptr, clock, random);
        events->UseGameSignals(&signals);
        keptService = std::make_shared<DailyTasksService>();
        service = keptService.get();
        service->Construct(*events, random, clock, &settings, &tasks, &rewards, &world, nullptr);
        // Load comes before Begin, so that the start works on the saved records. Without a value
        // it is a first start with no save.
        service->Load(std::move(saved));
        service->Begin();
        return *service;
    }
    void Merge(int times) {
        for (int i = 0; i < times; ++i) signals.merged.Invoke();
    }
    // Gives an empty pointer when the slot has no event, which is how the tests recognise an empty
    // slot.
    std::shared_ptr<BaseGameEvent> Slot(const std::string& god, int slot) const {
        return events->GetGameEvent(DailyTasksService::GetGameEventId(god, slot));
    }

    std::shared_ptr<GameEventService> keptEvents;
    std::shared_ptr<DailyTasksService> keptService;
    engine::SignalBus bus;
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    // Which row a slot gets depends on the draws, so the tests read the target and the crystals
    // from the slot instead of expecting a certain row.
    engine::SystemRandom random{3};
    FakeSignals signals;
    FakeWorld world;
    MetaSettings settings;
    DailyTaskDatabase tasks;
    DailyTasksRewardsDatabase rewards;
    // Plain views of the two kept services: null until Make has run, and changed by each further
    // Make, so a pointer copied from them earlier must not be used after it.
    GameEventService* events = nullptr;
    DailyTasksService* service = nullptr;
};

// The arguments must form a real date, because the result is dereferenced without a check. The
// default hour is noon, well away from the change of date.
std::int64_t At(int year, int month, int day, int hour = 12) {
    return *engine::TicksFromCivil(engine::CivilTime{year, month, day, hour, 0, 0, 0});
}

// The day of the last reset against the clock.
TEST(DailyTasksDayTest, AResetComesWithEachNewUtcDateOnly) {
    using daily_tasks_day::Check;
    using daily_tasks_day::DayOf;
    struct Case {
        const char* what;
        std::int64_t lastReset;  // -1: a save that kept no day
        std::int64_t lastSave;
        std::int64_t now;
        bool reset;
        bool clamped;
    };
    const std::int64_t march5 = At(2025, 3, 5);
    // With a kept day the whole date counts, so March 5 to April 5 resets. An old save has only
    // the time of saving, and there just the day of the month is compared: the same two dates do
    // not reset. A kept day of March 9 seen on March 5 is pulled back without a reset.
    const Case cases[] = {
        {"same day", DayOf(march5), march5, At(2025, 3, 5, 23), false, false},
        {"next day", DayOf(march5), march5, At(2025, 3, 6, 0), true, false},
        {"same day of the next month", DayOf(march5), march5, At(2025, 4, 5), true, false},
        {"clock set back", DayOf(At(2025, 3, 9)), march5, march5, false, true},
        {"old save, same day of the month", -1, march5, At(2025, 4, 5), false, false},
        {"old save, other day of the month", -1, march5, At(2025, 3, 6), true, false},
    };
    for (const Case& c : cases) {
        const daily_tasks_day::DayCheck check = Check(c.lastReset, c.lastSave, c.now);
        EXPECT_EQ(check.reset, c.reset) << c.what;
        EXPECT_EQ(check.clampedFromFuture, c.clamped) << c.what;
        // Whatever the outcome, the day handed back is today's, so an old save has a real day
        // number from then on.
        EXPECT_EQ(check.lastResetDay, DayOf(c.now)) << c.what;
    }
}

TEST(DailyTaskSlotTest, TheGoldTextReadsBackExactly) {
    // The values try zero, a mantissa that needs all 17 digits of a double, a mantissa above ten,
    // and an exponent far past the range of a double. Equality is exact, so a text that drops the
    // last digit fails.
    for (const engine::LargeNumber gold : {engine::LargeNumber(0), engine::LargeNumber(1.2345678901234567, 0),
                                           engine::LargeNumber(987.654321, 250), engine::LargeNumber(3, 1'000'000)}) {
        const std::string text = daily_task_slot::GoldText(gold);
        EXPECT_EQ(daily_task_slot::ReadGoldText(text), gold) << text;
    }
}

// Rows the god holds are never dealt again; with fewer rows than slots the
// last slots stay empty; a failed weighted pick warns and takes the smallest chance.
TEST(DailyTaskPickerTest, PicksAmongRowsNotHeld) {
    DailyTaskDatabase table;
    Import(table, kMergeTasks);
    engine::ScriptedRandom random;
    struct Case {
        std::set<int> held;
        float draw;
        int picked;  // 0: none
    };
    // With all rows free the running sums are 1, 2 and 3: a draw of 0.5 stops at row 1, and 2.5
    // passes two rows and stops at row 3. Held rows add nothing to the sum, so with row 1 held the
    // same 0.5 stops at row 2.
    const Case cases[] = {{{}, 0.5f, 1}, {{1}, 0.5f, 2}, {{1, 2}, 0.5f, 3}, {{1, 2, 3}, 0.5f, 0}, {{}, 2.5f, 3}};
    for (const Case& c : cases) {
        // No draw is scripted when every row is held, as there is nothing to choose from.
        if (c.picked != 0) random.PushFloat(c.draw);
        const DailyTaskVo* row = DailyTaskPicker::Pick(table, c.held, random);
        EXPECT_EQ(row != nullptr ? row->id : 0, c.picked);
    }
    // The sum of chances rounds below the draw: no row's running sum reaches it.
    DailyTaskDatabase uneven;
    Import(uneven, "Id,SpriteId,TaskType,TaskParams,Chance\n1,T,MergeUnitCount,TargetCount{1},0.7\n"
                   "2,T,MergeUnitCount,TargetCount{1},0.2\n");
    engine::log::Capture log;
    // The draw lands one above its upper bound, beyond the running sums 0.7 and 0.9. Row 2 is then
    // expected for its smaller chance of 0.2.
    struct AboveTotal final : engine::IRandom {
        int Range(int min, int) override { return min; }
        float Range(float, float max) override { return max + 1.0f; }
        float Value() override { return 1.0f; }
        std::string NewGuid() override { return "0"; }
    } above;
    const DailyTaskVo* row = DailyTaskPicker::Pick(uneven, {}, above);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 2);
    EXPECT_TRUE(log.Contains(engine::log::Level::Warning, DailyTaskPicker::kWeightRandomError));
}

TEST_F(DailyTasksTest, FewerRowsThanSlotsLeaveTheLastSlotsEmpty) {
    // Five slots against three rows: slots 0 to 2 get a task, and slot 3 is the first empty one.
    settings.startTasksCount = 5;
    Make().InitCharacter("A");
    EXPECT_EQ(service->LiveSlotEvents("A").size(), 3u);
    EXPECT_FALSE(Slot("A", 3));
}

// A task is collected once, only when finished; the slot then waits, and
// after the wait a new task is dealt.
TEST_F(DailyTasksTest, CollectingPaysAFinishedTaskOnceAndTheSlotWaits) {
    Make().InitCharacter("A");
    const std::string id = DailyTasksService::GetGameEventId("A", 0);
    // Target and crystals are read before the collect, because afterwards the slot is waiting and
    // no longer holds this task.
    const int target = Slot("A", 0)->TargetValue();
    const int crystals = daily_task_slot::CrystalReward(Slot("A", 0).get());
    EXPECT_FALSE(service->CollectReward(id));
    Merge(target);
    ASSERT_TRUE(Slot("A", 0)->IsFinished());
    EXPECT_TRUE(service->CollectReward(id));
    EXPECT_FALSE(service->CollectReward(id));
    // The first milestone (1 task, 10 crystals) came with it.
    EXPECT_EQ(world.crystals, crystals + 10);
    int seconds = 0;
    EXPECT_TRUE(service->IsTaskDelay("A", 0, seconds));
    EXPECT_EQ(seconds, 3600);
    // The wait runs on the timers of the event service, so they are advanced by the full 3600
    // seconds; the clock stays where it is.
    events->UpdateTimers(3600);
    EXPECT_FALSE(service->IsTaskDelay("A", 0, seconds));
    EXPECT_TRUE(Slot("A", 0));
}

// The first skip of the day over all gods is free; every later one waits.
TEST_F(DailyTasksTest, OnlyTheFirstSkipOfTheDayOverAllGodsIsFree) {
    struct Step {
        const char* god;
        bool waits;
    };
    Make();
    service->InitCharacter("A");
    service->InitCharacter("B");
    // B's slot 0 takes the free skip. A's skip of slot 1 is the first for A but the second of the
    // day, so it waits, which shows that the count is shared between gods.
    const Step steps[] = {{"B", false}, {"A", true}, {"B", true}};
    int slot = 0;
    for (const Step& step : steps) {
        const std::string id = DailyTasksService::GetGameEventId(step.god, slot);
        ASSERT_TRUE(service->SkipTask(id)) << step.god;
        int seconds = 0;
        EXPECT_EQ(service->IsTaskDelay(step.god, slot, seconds), step.waits) << step.god;
        slot = 1;
    }
    // The free skip is counted too.
    EXPECT_EQ(service->GetData().TasksSkippedPerDay(), 3);
    service->ResetDayTasksData();
    EXPECT_EQ(service->GetData().TasksSkippedPerDay(), 0);
}

// Milestones: two reached by one collect are both paid, in order (one of
// 0 tasks waits for the next collect or start); each only once a day.
TEST_F(DailyTasksTest, MilestonesArePaidOnceWhenReached) {
    Import(rewards, "CompletedTasksCount,GoldReward,CrystalReward,IncomeTimeGoldReward,SpriteId\n"
                    "0,0,1,0,DailyReward1\n1,5E+1,10,0,DailyReward2\n3,0,100,0,DailyReward3\n");
    Make().InitCharacter("A");
    EXPECT_EQ(world.crystals, 0);
    Merge(100);
    const int crystals = daily_task_slot::CrystalReward(Slot("A", 0).get());
    ASSERT_TRUE(service->CollectReward(DailyTasksService::GetGameEventId("A", 0)));
    // One collected task reaches the milestones of 0 and 1 tasks together, paying 1 and 10
    // crystals on top of the task's own; the one of 3 tasks stays open.
    EXPECT_EQ(world.crystals, crystals + 1 + 10);
    const std::vector<DailyRewardData>& paid = service->Record("A")->dailyRewards;
    EXPECT_TRUE(paid[0].isCompleted && paid[1].isCompleted);
    EXPECT_FALSE(paid[2].isCompleted);

    // A start pays a milestone of 0 tasks at once, and nothing twice.
    world.crystals = 0;
    DailyTasksServiceData saved = service->GetData();
    // Only this flag is cleared, in a copy of the data. The milestone of 1 task is still marked as
    // paid, so the next start pays 1 crystal and not 11.
    saved.characterTasks.Find("A")->dailyRewards[0].isCompleted = false;
    Make(saved);
    EXPECT_EQ(world.crystals, 1);
    // The data is copied into Make's parameter before the old service is let go, so passing it
    // straight from that service works.
    Make(service->GetData());
    EXPECT_EQ(world.crystals, 1);
}

// A wait of no time deals the slot at once; saved values out of range are
// clamped with a warning.
TEST_F(DailyTasksTest, AZeroWaitDealsAtOnceAndBadSavedValuesAreClamped) {
    settings.delayTime = TimeData();
    DailyTasksServiceData saved;
    CharacterDailyTasksData record;
    record.characterId = "A";
    record.tasksCount = -3;
    record.tasksCompletedPerDay = -7;
    saved.characterTasks.Set("A", record);
    // Thirty days ahead of the clock. With the two negative counts that makes three bad values,
    // hence at least three warnings.
    saved.lastResetDay = daily_tasks_day::DayOf(clock.UtcNowTicks()) + 30;
    engine::log::Capture log;
    Make(saved);
    EXPECT_EQ(service->Record("A")->tasksCount, 1);
    EXPECT_EQ(service->Record("A")->tasksCompletedPerDay, 0);
    EXPECT_EQ(service->GetData().lastResetDay, daily_tasks_day::DayOf(clock.UtcNowTicks()));
    EXPECT_GE(log.Warnings().size(), 3u);
    Merge(100);
    ASSERT_TRUE(service->CollectReward(DailyTasksService::GetGameEventId("A", 0)));
    int seconds = 0;
    EXPECT_FALSE(service->IsTaskDelay("A", 0, seconds));
    // The collected task was finished, so an unfinished one in the slot shows that a new task was
    // dealt.
    EXPECT_FALSE(Slot("A", 0)->IsFinished());
}

// The game running past midnight starts the new day.
TEST_F(DailyTasksTest, PastMidnightTheDayResets) {
    // Set before Make, so that the service starts its day on March 5. The later step to midnight
    // is a single hour, yet it brings a new UTC date and clears the day's count and milestones.
    clock.SetUtcNowTicks(At(2025, 3, 5, 23));
    Make().InitCharacter("A");
    Merge(100);
    ASSERT_TRUE(service->CollectReward(DailyTasksService::GetGameEventId("A", 0)));
    EXPECT_EQ(service->Record("A")->tasksCompletedPerDay, 1);
    service->CheckDay();
    EXPECT_EQ(service->Record("A")->tasksCompletedPerDay, 1);
    clock.SetUtcNowTicks(At(2025, 3, 6, 0));
    service->CheckDay();
    EXPECT_EQ(service->Record("A")->tasksCompletedPerDay, 0);
    EXPECT_FALSE(service->Record("A")->dailyRewards.front().isCompleted);
}

}  // namespace
}  // namespace game::testing
