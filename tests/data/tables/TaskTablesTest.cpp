/*
 * Feeds CSV text to the task, reward, achievement, notification, voodoo and cauldron tables and
 * compares the rows they hold afterwards. The text comes from a named fixture through LoadFixture
 * or inline through ImportProblem, which gives back the first problem, or an empty string when the
 * import succeeds. Random picks draw from ScriptedRandom, which returns the numbers pushed
 * beforehand, so each result is fixed. Expectations on fixture rows mirror the fixture files, so
 * the two have to change together.
 */
#include <gtest/gtest.h>

#include "data/tables/tasks/AchievementsDatabase.h"
#include "data/tables/tasks/DailyTaskDatabase.h"
#include "data/tables/tasks/DailyTasksRewardsDatabase.h"
#include "data/tables/tasks/DollVoodooDatabase.h"
#include "data/tables/tasks/MagicCauldronItemsDatabase.h"
#include "data/tables/tasks/NotificationsDatabase.h"
#include "data/tables/tasks/NotificationsTimeDatabase.h"
#include "engine/log/Log.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/data/tables/Fixtures.h"

namespace game {
namespace {

using testing::ImportProblem;
using testing::LoadFixture;

TEST(DailyTaskDatabase, TaskTypesGiveTheirGameEventKind) {
    DailyTaskDatabase tasks;
    LoadFixture(tasks, "DailyTasks.csv");
    const DailyTaskVo* timer = tasks.GetTask(1);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->eventType, EGameEventType::Timer);
    EXPECT_EQ(timer->signalType, EGameEventSignalType::None);
    // The second argument counts groups of three digits, so (15, 1) is 15 thousand.
    EXPECT_EQ(timer->goldReward, engine::LargeNumber(15, 1));
    EXPECT_EQ(timer->chance, 0.5f);
    const DailyTaskVo* merge = tasks.GetTask(2);
    EXPECT_EQ(merge->eventType, EGameEventType::Signal);
    EXPECT_EQ(merge->signalType, EGameEventSignalType::MergeUnitLevelCount);
    EXPECT_EQ(merge->crystalReward, 5);
    const DailyTaskVo* odd = tasks.GetTask(3);
    EXPECT_EQ(odd->taskType, EDailyTaskType::None);
    EXPECT_EQ(odd->eventType, EGameEventType::None);
    EXPECT_EQ(odd->targetCount, 5);  // "TargetCount 5" without braces is ignored, "TargetCount{5}x" reads 5
    // The refused import leaves the earlier content in place, which is why three rows are still
    // counted below.
    EXPECT_NE(ImportProblem(tasks, "Id,TaskParams\n1,TargetCount{many}\n").find("B2 (TaskParams)"), std::string::npos);
    EXPECT_EQ(tasks.GetData().size(), 3u);
}

TEST(DailyTaskDatabase, ALevelRangeExcludesItsMaximum) {
    DailyTaskDatabase tasks;
    LoadFixture(tasks, "DailyTasks.csv");
    const DailyTaskVo* merge = tasks.GetTask(2);
    EXPECT_EQ(merge->unitLevelRangeMin, 3);
    EXPECT_EQ(merge->unitLevelRangeMax, 6);
    engine::ScriptedRandom random;
    // Both ends of what the range can give: the minimum 3 is drawn, and 5 is the highest level
    // below the maximum of 6.
    random.PushInts({3, 5});
    EXPECT_EQ(merge->GetUnitLevel(random), 3);
    EXPECT_EQ(merge->GetUnitLevel(random), 5);
    random.PushInt(6);
    EXPECT_THROW(merge->GetUnitLevel(random), std::logic_error);  // 6 lies outside [3, 6)
    EXPECT_EQ(tasks.GetTask(1)->GetUnitLevel(random), 0);
}

TEST(NotificationsTimeDatabase, SemicolonsAtTheEndsAreDroppedButNotInside) {
    NotificationsTimeDatabase schedule;
    LoadFixture(schedule, "NotificationsTime.csv");
    EXPECT_EQ(schedule.GetData().at(0).notificationIds, (std::vector<int>{1, 2}));
    // Nine billion exceeds the 32-bit limit of 2147483647, so the delay needs a 64-bit field.
    EXPECT_EQ(schedule.GetData().at(1).delaySeconds, 9000000000LL);
    // Splitting "1;;2" leaves an empty piece between the two numbers, and that piece fails as a
    // number. B2 is the second column of the first row under the header.
    EXPECT_EQ(ImportProblem(schedule, "Id,NotificationIds\n1,1;;2\n"),
              "NotificationsTime.csv: B2 (NotificationIds): \"\" is not a whole number");
}

TEST(AchievementsDatabase, EventIdsJoinTypeAndTier) {
    AchievementsDatabase achievements;
    LoadFixture(achievements, "Achievements.csv");
    EXPECT_EQ(achievements.GetData().at(0).EventId(), "OpenUnitCount_2");
    EXPECT_EQ(achievements.GetByAchievementId("OpenUnitCount_1")->id, "Open1");
    // The tier 2 row stands first in the data, so the maximum cannot simply be taken from the last
    // matching row.
    EXPECT_EQ(achievements.GetMaxTier(EGameEventSignalType::OpenUnitCount), 2);
    EXPECT_EQ(achievements.GetByAchievementType(EGameEventSignalType::OpenUnitCount).size(), 2u);
    EXPECT_EQ(achievements.GetData().at(2).type, EGameEventSignalType::None);
    EXPECT_EQ(achievements.GetData().at(0).sprite, achievements.DefaultSprite());
    EXPECT_EQ(achievements.GetData().at(1).sprite, "");
}

TEST(DollVoodooAndCauldron, TheKeyCellIsReadAsAColumnAndRandomRowsAreUniform) {
    DollVoodooDatabase voodoo;
    LoadFixture(voodoo, "DollVoodoo.csv");
    EXPECT_EQ(voodoo.GetData().at(0).level, 7);
    EXPECT_EQ(voodoo.GetData().at(0).reducingTime, 9);

    MagicCauldronItemsDatabase cauldron;
    // An unfamiliar reward type such as "Gems" does not fail the import; the row stays and gets
    // ERewardType::None.
    ASSERT_EQ(ImportProblem(cauldron, "Id,RewardType,MaxAmount,MinAmount\nA,Gold,9,1\nB,Gems,2,1\n"), "");
    EXPECT_EQ(cauldron.GetData().at(1).type, ERewardType::None);
    engine::ScriptedRandom random;
    // The drawn number is the row index, so 1 picks the second row, "B".
    random.PushInt(1);
    EXPECT_EQ(cauldron.GetRandomItem(random)->id, "B");
    // Opened just before the pick from an empty table, which logs one error and returns null.
    engine::log::Capture capture;
    EXPECT_EQ(MagicCauldronItemsDatabase().GetRandomItem(random), nullptr);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST(DailyTasksRewardsAndNotifications, RowsKeepTheirDefaultsAndAreFoundById) {
    DailyTasksRewardsDatabase rewards;
    // This table has no Id column, its first column being CompletedTasksCount. Blank reward cells
    // leave a zero behind instead of failing the import.
    ASSERT_EQ(ImportProblem(rewards,
                            "CompletedTasksCount,GoldReward,CrystalReward,IncomeTimeGoldReward,SpriteId\n"
                            "2,,5,900,DailyReward2\n4,2.5E+9,10,,DailyReward4\n"),
              "");
    EXPECT_TRUE(rewards.GetData().at(0).goldReward.IsZero());
    // 2.5E+9 is 2.5 times a thousand to the third power, hence the 3.
    EXPECT_EQ(rewards.GetData().at(1).goldReward, engine::LargeNumber(2.5, 3));
    EXPECT_EQ(rewards.GetData().at(1).incomeTimeGoldReward, 0);
    NotificationsDatabase notifications;
    ASSERT_EQ(ImportProblem(notifications, "Id,Name,Description\n7,Notification7Title,Notification7Body\n"), "");
    EXPECT_EQ(notifications.GetNotification(7)->description, "Notification7Body");
    EXPECT_EQ(notifications.GetNotification(8), nullptr);
}

}  // namespace
}  // namespace game
