#include "activities/dailytasks/DailyTaskSlot.h"
#include "activities/dailytasks/DailyTasksService.h"
#include "economy/gameevents/BaseGameEvent.h"
#include "economy/wallet/WalletService.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

constexpr double kStep = 1.0 / 60.0;
const std::string kGod = "Nyxa";

// The slot of the god whose task is finished, or -1.
int FinishedSlot(const DailyTasksService& tasks) {
    const CharacterDailyTasksData* record = tasks.Record(kGod);
    if (record == nullptr) return -1;
    for (int slot = 0; slot < DailyTasksService::kMaxSlots; ++slot) {
        const auto event = tasks.Event(DailyTasksService::GetGameEventId(kGod, slot));
        int seconds = 0;
        if (event && event->IsFinished() && !tasks.IsTaskDelay(kGod, slot, seconds)) return slot;
    }
    return -1;
}

// The god window's daily-task page, opened as a player opens it: the bottom
// bar's book, the goddess's card, her window's daily-task button.
void OpenTasksPage(ShippedGame& game) {
    ASSERT_TRUE(game.TapControl("Book"));
    game.Frames(30);
    ASSERT_TRUE(game.TapControl("Card0"));
    game.Frames(30);
    ASSERT_TRUE(game.TapControl("DailyTasks"));
    game.Frames(30);
}

// A new player with the first goddess open plays until one of her daily
// tasks is finished; on her page the task's Collect button, tapped where it
// stands, pays its crystals (and the first milestone's) once; the slot then
// waits, and the wait goes on after a restart, where a second collect of the
// slot pays nothing.
TEST(DailyTasksInGameTest, AFinishedTaskIsCollectedByTapAndItsSlotWaitsAcrossARestart) {
    engine::io::testing::TempFolder folder("poppet-daily-tasks-in-game");
    const auto clock = ShippedGameClock();
    std::string waiting;
    int crystals = 0;
    {
        ShippedGame game(folder.Path(), clock);
        ASSERT_TRUE(game.ReachField());
        game.CloseWindows();
        game.Console().Execute("character.open 0");
        game.Frames(10);
        OpenTasksPage(game);
        auto& tasks = *game.Find<DailyTasksService>();
        ASSERT_NE(tasks.Record(kGod), nullptr) << "her page dealt her tasks";

        // Play (the player closes the god window first) until a task is done.
        game.Console().Execute("unit.spawn 8 1");
        ScriptedPlayer player(20261227u, kStep);
        for (int second = 0; second < 900 && FinishedSlot(tasks) < 0; ++second) {
            for (int frame = 0; frame < 60; ++frame) {
                game.Frame(kStep);
                if (frame % 20 == 0) player.Act(game);
            }
        }
        ASSERT_GE(FinishedSlot(tasks), 0) << "a task was finished in a quarter hour of play";
        game.CloseWindows();
        OpenTasksPage(game);

        const int before = game.wallet->Crystal();
        std::vector<int> rewards(DailyTasksService::kMaxSlots, 0);
        for (int slot = 0; slot < DailyTasksService::kMaxSlots; ++slot) {
            rewards[slot] = daily_task_slot::CrystalReward(tasks.Event(DailyTasksService::GetGameEventId(kGod, slot)).get());
        }
        ASSERT_TRUE(game.TapControl("Collect"));
        game.Frames(5);
        // The slot collected is the one that waits now.
        int collected = -1;
        for (int slot = 0; slot < DailyTasksService::kMaxSlots; ++slot) {
            int seconds = 0;
            if (tasks.IsTaskDelay(kGod, slot, seconds) && seconds > 0) collected = slot;
        }
        ASSERT_GE(collected, 0) << "the collected slot waits";
        EXPECT_GE(game.wallet->Crystal(), before + rewards[collected])
            << "the task's crystals, and a milestone's if one is reached";
        waiting = DailyTasksService::GetGameEventId(kGod, collected);
        crystals = game.wallet->Crystal();
        game.Quit();
    }
    ShippedGame game(folder.Path(), clock);
    ASSERT_TRUE(game.ReachField());
    auto& tasks = *game.Find<DailyTasksService>();
    const int slot = static_cast<int>(waiting.back() - '0');
    int seconds = 0;
    EXPECT_TRUE(tasks.IsTaskDelay(kGod, slot, seconds)) << "the wait goes on after a restart";
    EXPECT_FALSE(tasks.CollectReward(waiting)) << "a stale or scripted collect pays nothing";
    EXPECT_EQ(game.wallet->Crystal(), crystals);
}

}  // namespace
}  // namespace game::testing
