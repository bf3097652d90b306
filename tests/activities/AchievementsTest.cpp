/*
 * Drives achievements from end to end over a real signal bus: a fired unit creation reaches the
 * event service through the field signals, the counters made by the achievements service count it,
 * and the rows are rebuilt from table and counters. Opening the service hands those rows to the
 * window, which raises a row's record when its reward button is clicked at the target. Counters
 * must be ensured before units are created, or there is nothing to count them.
 */
#include "activities/achievements/AchievementRows.h"
#include "activities/achievements/AchievementsService.h"
#include "activities/achievements/AchievementsWindow.h"
#include "data/tables/core/TableImport.h"
#include "data/tables/tasks/AchievementsDatabase.h"
#include "economy/gameevents/GameEventService.h"
#include "engine/di/Container.h"
#include "engine/random/SystemRandom.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "field/gameevents/FieldGameEventSignals.h"
#include "field/signals/RoomSignals.h"
#include "field/units/UnitData.h"
#include "foundation/signals/PauseSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Two kinds, their tiers out of order, a level kind among them.
const char* kTable =
    "Id,AchievementType,Tier,NumOccurence,SpriteId,DescriptionId,CrystalAmount\n"
    "CreateUnitCount_2,CreateUnitCount,2,6,Achievement,AchievementCreateUnitCountDescription,15\n"
    "CreateUnitCount_1,CreateUnitCount,1,3,Achievement,AchievementCreateUnitCountDescription,5\n"
    "CreateUnitLevelCount_1,CreateUnitLevelCount,1,2,Achievement,AchievementCreateUnitLevelCountDescription,7\n"
    "CreateUnitCount_3,CreateUnitCount,3,9,Achievement,AchievementCreateUnitCountDescription,50\n";

// Members are built in the order they are declared, so the container exists before the signals
// that hold on to it, and the table before the services that are given its address.
class AchievementsTest : public ::testing::Test {
protected:
    // The bus is bound and its signals declared before the event service is told to use the game
    // signals. The signals object was already built by then, from a container that had no bus
    // bound yet.
    AchievementsTest() {
        container.BindInstance<engine::SignalBus>(bus);
        bus.Declare<GamePausedSignal>();
        bus.Declare<GameUnpausedSignal>();
        bus.Declare<UnitCreatedSignal>();
        std::vector<std::string> problems;
        // On a failed import the message shows the first problem, or "?" when the importer
        // reported none.
        EXPECT_TRUE(ImportWorksheetText(table, kTable, "Achievements.csv", &problems))
            << (problems.empty() ? "?" : problems.front());
        events = std::make_shared<GameEventService>();
        events->Construct(bus, nullptr, clock, random);
        events->UseGameSignals(&signals);
        window = std::make_shared<AchievementsWindow>();
        service = std::make_shared<AchievementsService>();
        service->Construct(events.get(), &table, window.get(), nullptr);
    }
    // Fires one creation signal per unit on the bus, all at the same level. The unit lives on this
    // call's stack, so the pointer inside the signal is good only until Create returns.
    void Create(int level, int times = 1) {
        UnitData unit;
        unit.level = level;
        for (int i = 0; i < times; ++i) bus.Fire(UnitCreatedSignal(UnitCreatedData(&unit, nullptr, false, level), {}));
    }

    engine::SignalBus bus;
    engine::di::Container container;
    FieldGameEventSignals signals{container};
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::SystemRandom random{5};
    AchievementsDatabase table;
    std::shared_ptr<GameEventService> events;
    std::shared_ptr<AchievementsWindow> window;
    std::shared_ptr<AchievementsService> service;
};

TEST_F(AchievementsTest, OneRowPerKindAtItsFirstTierWithItsCounter) {
    // Without counters every row stands at 0.
    std::vector<AchievementData> rows = BuildAchievementRows(table, events.get());
    // The four table rows fold into two: three tiers of the plain kind and one of the level kind.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Type, EGameEventSignalType::CreateUnitCount) << "kinds in the order they first appear";
    EXPECT_EQ(rows[1].Type, EGameEventSignalType::CreateUnitLevelCount);
    EXPECT_EQ(rows[0].EventId(), "CreateUnitCount_1") << "the lowest tier, wherever its row stands";
    EXPECT_EQ(rows[0].Count, 3);
    EXPECT_EQ(rows[0].AwardCount, 5);
    EXPECT_EQ(rows[0].MaxTier, 3);
    EXPECT_EQ(rows[0].NumRewardsTaken, 0);
    EXPECT_EQ(rows[0].CurrentCount, 0);
    EXPECT_EQ(rows[0].Description, "AchievementCreateUnitCountDescription");
    EXPECT_EQ(rows[0].Sprite, "achievement.createunitcount");

    // The counters count the game's facts; the level kind only its level.
    service->EnsureCounters();
    // The repeated call must find the counters already there; a second set would push the count
    // below past 2.
    service->EnsureCounters();
    EXPECT_EQ(events->Count(), 2u) << "one counter per kind, made once";
    struct Step {
        int level;
        int times;
        int plain;
        int high;
    };
    // The counts run on from step to step. The last one creates four more units at the doll level:
    // the plain count would go from 3 to 7 and the high count from 1 to 5, but they stay at their
    // first-tier targets of 3 and 2. The step before shows that a level above the doll level does
    // not count as reaching it.
    const std::vector<Step> steps = {
        {0, 1, 1, 0},
        {kAchievementDollLevel, 1, 2, 1},
        {kAchievementDollLevel + 1, 1, 3, 1},
        {kAchievementDollLevel, 4, 3, 2},  // kept at the targets
    };
    for (const Step& step : steps) {
        Create(step.level, step.times);
        // The local rows are a snapshot, so they are taken again after each step to see the new
        // counts.
        rows = service->Rows();
        EXPECT_EQ(rows[0].CurrentCount, step.plain) << "after level " << step.level;
        EXPECT_EQ(rows[1].CurrentCount, step.high) << "after level " << step.level;
    }
    EXPECT_TRUE(rows[0].IsReached());
    EXPECT_TRUE(rows[1].IsReached());
}

TEST_F(AchievementsTest, TheRewardButtonWorksOnlyAtTheTargetAndRaisesTheRowsRecord) {
    service->EnsureCounters();
    // Three units of level 0 bring the plain kind to 3 of 3 and leave the level kind at 0 of 2,
    // which gives one reachable row and one unreachable row.
    Create(0, 3);
    ASSERT_TRUE(service->Open()) << "no window manager: the rows are filled, nothing is shown";
    ASSERT_EQ(window->Rows().size(), 2u);
    std::vector<std::string> taken;
    auto connection = window->OnGetReward.Subscribe([&](const AchievementData& record) {
        taken.push_back(record.EventId());
    });
    window->OnRewardButtonClick(1);  // 0 of 2
    window->OnRewardButtonClick(7);  // no such row
    EXPECT_TRUE(taken.empty());
    window->OnRewardButtonClick(0);  // 3 of 3
    EXPECT_EQ(taken, std::vector<std::string>{"CreateUnitCount_1"});
    // Nothing is granted, so the row stays as it was.
    EXPECT_EQ(service->Rows()[0].NumRewardsTaken, 0);
}

TEST_F(AchievementsTest, InitReplacesTheRows) {
    AchievementData first;
    first.Type = EGameEventSignalType::MergeUnitCount;
    AchievementData second;
    second.Type = EGameEventSignalType::OpenUnitCount;
    int changes = 0;
    auto connection = window->RowsChanged.Subscribe([&] { ++changes; });
    window->Init({first, second});
    // The second list is shorter, so a row left over from the first would show in the size; the
    // notification comes once per call, hence 2 changes.
    window->Init({second});
    ASSERT_EQ(window->Rows().size(), 1u);
    EXPECT_EQ(window->Rows()[0], second);
    EXPECT_EQ(changes, 2);
    // The hash is the number of the type alone, so records of one type share a bucket whatever
    // their tier.
    EXPECT_EQ(std::hash<AchievementData>{}(second), static_cast<std::size_t>(EGameEventSignalType::OpenUnitCount));
}

}  // namespace
}  // namespace game::testing
