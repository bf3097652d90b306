/*
 * Follows queued windows from request to release. EnqueueWindow, or Add on the queue itself,
 * stores a show action with a priority and the counters it will raise. A tick makes the first
 * allowed item active, raises its counters and runs the action; closing the window releases the
 * item and lowers them again. The later tests cover what happens when that cycle is broken:
 * nothing gets shown, a counter stays raised, or a release comes at the wrong time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/shell/windows/WindowsFixture.h"

namespace game::window_tests {
namespace {

using Ids = std::vector<std::string>;

TEST_F(WindowsFixture, QueueShowsOneWindowAtATimeByPriorityThenArrival) {
    manager->EnqueueWindow<UnitUnlockPanel>(Shows(*unlockPanel));
    manager->EnqueueWindow<LevelUpWindow>(Shows(*levelUp));
    manager->EnqueueWindow<OfflineIncome>(Shows(*offlineIncome));
    // OfflineIncome was requested last but stands first by its priority. The other two keep the
    // order in which they arrived.
    EXPECT_EQ(queue->WaitingWindowIds(), (Ids{"OfflineIncome", "UnitUnlockPanel", "LevelUpWindow"}));
    // Nothing has been shown yet, so this answer comes from the waiting items and not from a
    // raised counter.
    EXPECT_TRUE(queue->IsHasCounter(ECounterType::CoreWindow));

    Tick(3);
    EXPECT_EQ(OpenIds(), (Ids{"OfflineIncome"}));
    EXPECT_EQ(counters->GetCounter(ECounterType::CoreWindow), 1);
    manager->EnqueueWindow<PolaroidPopup>(Shows(*polaroid));
    Tick(3);
    EXPECT_EQ(OpenIds(), (Ids{"OfflineIncome"}));

    offlineIncome->Close(false);
    // Closing lowers the counter at once, but the next window opens on the following tick.
    EXPECT_EQ(counters->GetCounter(ECounterType::CoreWindow), 0);
    Tick();
    EXPECT_EQ(OpenIds(), (Ids{"UnitUnlockPanel"}));
    unlockPanel->Close(false);
    Tick();
    EXPECT_EQ(OpenIds(), (Ids{"LevelUpWindow"}));
    levelUp->Close(false);
    Tick();
    EXPECT_EQ(OpenIds(), (Ids{"PolaroidPopup"}));
    EXPECT_EQ(counters->GetCounter(ECounterType::Popup), 1);
    polaroid->Close(false);
    EXPECT_EQ(counters->GetCounter(ECounterType::Popup), 0);
    EXPECT_FALSE(queue->HasActiveItem());
}

TEST_F(WindowsFixture, OfflineIncomeIsShownWhileTheBusyCountersHoldOthersBack) {
    // Two things hold ordinary popups back here: a window opened outside the queue, and a Popup
    // counter raised by someone else. OfflineIncome has to open in spite of both.
    manager->ShowCreatedWindow("SettingsWindow", false, false);
    counters->Increment("SomeFeature", ECounterType::Popup);
    manager->EnqueueWindow<UnitUnlockPanel>(Shows(*unlockPanel));
    manager->EnqueueWindow<OfflineIncome>(Shows(*offlineIncome));

    Tick();
    EXPECT_EQ(OpenIds(), (Ids{"SettingsWindow", "OfflineIncome"}));
    offlineIncome->Close(false);
    // The raised counter is not cleared as a stall, because the settings window is still on
    // screen, so the unlock panel keeps waiting.
    Tick(3);
    EXPECT_EQ(OpenIds(), (Ids{"SettingsWindow"}));
    EXPECT_EQ(queue->WaitingWindowIds(), (Ids{"UnitUnlockPanel"}));
}

TEST_F(WindowsFixture, AWaitingWindowIsReplacedByItsNewerRequest) {
    std::vector<std::string> shown;
    manager->EnqueueWindow<UnitUnlockPanel>([&] { shown.push_back("older"); });
    manager->EnqueueWindow<PolaroidPopup>(Shows(*polaroid));
    manager->EnqueueWindow<UnitUnlockPanel>([&] {
        shown.push_back("newer");
        manager->ShowCreatedWindow("UnitUnlockPanel", false, false);
    });
    // The newer request does not inherit the old place: the unlock panel was first and now stands
    // behind the polaroid.
    EXPECT_EQ(queue->WaitingWindowIds(), (Ids{"PolaroidPopup", "UnitUnlockPanel"}));
    // Waiting items do not touch the counters, so replacing one has nothing to lower.
    EXPECT_EQ(counters->GetCounter(ECounterType::Popup), 0);

    Tick();
    polaroid->Close(false);
    Tick();
    EXPECT_EQ(shown, (Ids{"newer"}));
    EXPECT_EQ(OpenIds(), (Ids{"UnitUnlockPanel"}));
    unlockPanel->Close(false);
    EXPECT_EQ(counters->GetCounter(ECounterType::Popup), 0);
    // The replaced request must not leave its release behind on the window, where a later close
    // would run it.
    EXPECT_EQ(manager->PendingReleaseCount("UnitUnlockPanel"), 0u);
}

TEST_F(WindowsFixture, TheQueueKeepsAtMostTenWaitingItems) {
    // These items go straight into the queue with empty actions, and no tick runs in this test, so
    // they all stay waiting. A lower priority number is shown earlier.
    const auto add = [&](const std::string& id, int priority = 5) {
        queue->Add(id, priority, [] {}, &WindowManager::DefaultCriteria, {ECounterType::Popup});
    };
    for (int i = 0; i < 10; ++i) add("Window" + std::to_string(i));

    // With ten already waiting, the last one, Window9, makes room. The expected list is therefore
    // Window0 to Window8 followed by Window10.
    add("Window10");
    Ids expected;
    for (int i = 0; i < 9; ++i) expected.push_back("Window" + std::to_string(i));
    expected.push_back("Window10");
    EXPECT_EQ(queue->WaitingWindowIds(), expected);

    // A request for a waiting id replaces it and drops nothing else.
    add("Window3");
    EXPECT_EQ(queue->WaitingWindowIds().size(), 10u);
    EXPECT_EQ(queue->WaitingWindowIds().back(), "Window3");

    // The one dropped is the one that would be shown last, never a more urgent one.
    add("Urgent", 1);
    const Ids waiting = queue->WaitingWindowIds();
    EXPECT_EQ(waiting.front(), "Urgent");
    EXPECT_EQ(waiting.size(), 10u);
    // Window3 had moved to the end when it was requested again, so it is the one that gives way to
    // the urgent item.
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), "Window3"), 0);
}

TEST_F(WindowsFixture, TheTickOfATenthOfASecondCarriesOverFrames) {
    manager->EnqueueWindow<PolaroidPopup>(Shows(*polaroid));
    engine.Step(0.35);
    EXPECT_EQ(tutorials.updates, 1);
    EXPECT_EQ(OpenIds(), (Ids{"PolaroidPopup"}));
    // A frame runs at most one tick and carries the rest over. After 0.35 s one tick has run and
    // 0.25 s remain. The next frames of 0.01 s make 0.26, which ticks and leaves 0.16, then 0.17,
    // which ticks and leaves 0.07. After that 0.08 and 0.09 are too short, so the count stays at
    // 3.
    const std::vector<int> afterEachShortFrame = {2, 3, 3, 3};
    for (int expected : afterEachShortFrame) {
        engine.Step(0.01);
        EXPECT_EQ(tutorials.updates, expected);
    }

    // While the dialogue box shows, the queue still ticks but leaves tutorials alone.
    polaroid->Close(false);
    manager->EnqueueWindow<FeedbackPopup>(Shows(*feedback));
    dialogue.shown = true;
    const int before = tutorials.updates;
    Tick(2);
    EXPECT_EQ(tutorials.updates, before);
    EXPECT_EQ(OpenIds(), (Ids{"FeedbackPopup"}));
}

TEST_F(WindowsFixture, AStalledPopupIsReleasedWithAnError) {
    manager->EnqueueWindow<UnitUnlockPanel>([] {});  // shows nothing
    manager->EnqueueWindow<PolaroidPopup>(Shows(*polaroid));
    engine::log::Capture capture;

    // This tick runs the empty action, finds no window on screen and releases the item. The
    // polaroid has to wait for the next tick.
    Tick();
    EXPECT_EQ(capture.Errors(),
              (Ids{"Stall condition in window queue forcibly resolved by ActiveWindowRemove(UnitUnlockPanel)"}));
    EXPECT_EQ(counters->GetCounter(ECounterType::Popup), 0);
    Tick();
    EXPECT_EQ(OpenIds(), (Ids{"PolaroidPopup"}));
}

TEST_F(WindowsFixture, ABusyCounterWithNothingOnScreenIsNullifiedUnlessATutorialRuns) {
    manager->EnqueueWindow<PolaroidPopup>(Shows(*polaroid));
    // A tutorial may keep a counter raised with no window open, so while its own counter is up the
    // queue must wait and not report a stall.
    counters->Increment("PolaroidTutorial", ECounterType::Tutorial);
    counters->Increment("SomeFeature", ECounterType::Popup);
    engine::log::Capture capture;

    Tick(3);
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_EQ(queue->WaitingWindowIds(), (Ids{"PolaroidPopup"}));

    counters->Decrement("PolaroidTutorial", ECounterType::Tutorial);
    // With the tutorial over, one tick clears the counters and the next one shows the popup.
    Tick();
    EXPECT_EQ(capture.Errors(), (Ids{"Stall condition in window queue forcibly resolved by Nullify()"}));
    Tick();
    EXPECT_EQ(OpenIds(), (Ids{"PolaroidPopup"}));
}

TEST_F(WindowsFixture, AQueuedCoreWindowThatNeverShowedDoesNotBlockTheQueue) {
    manager->EnqueueWindow<LevelUpWindow>([] {});  // shows nothing
    Tick(3);
    // While nothing else waits, the item that showed nothing stays active and keeps its counter.
    EXPECT_EQ(queue->ActiveWindowId(), "LevelUpWindow");
    EXPECT_EQ(counters->GetCounter(ECounterType::CoreWindow), 1);

    engine::log::Capture capture;
    manager->EnqueueWindow<PolaroidPopup>(Shows(*polaroid));
    // The new request makes the queue act: the first tick removes the stuck item and the second
    // shows the polaroid.
    Tick(2);
    EXPECT_EQ(capture.Errors(),
              (Ids{"Stall condition in window queue forcibly resolved by ActiveWindowRemove(LevelUpWindow)"}));
    EXPECT_EQ(OpenIds(), (Ids{"PolaroidPopup"}));
    EXPECT_EQ(counters->GetCounter(ECounterType::CoreWindow), 0);
}

TEST_F(WindowsFixture, AStaleReleaseCannotOpenTwoQueuedPopupsAtOnce) {
    manager->EnqueueWindow<UnitUnlockPanel>(Shows(*unlockPanel));
    manager->EnqueueWindow<PolaroidPopup>(Shows(*polaroid));
    manager->EnqueueWindow<FeedbackPopup>(Shows(*feedback));
    Tick();
    EXPECT_EQ(OpenIds(), (Ids{"UnitUnlockPanel"}));

    // The polaroid is also shown directly while its request waits; its close
    // belongs to no shown item and must not free the queue.
    manager->ShowCreatedWindow("PolaroidPopup", false, false);
    polaroid->Close(false);
    Tick(3);
    EXPECT_EQ(OpenIds(), (Ids{"UnitUnlockPanel"}));
    EXPECT_EQ(queue->ActiveWindowId(), "UnitUnlockPanel");
    // The count belongs to the unlock panel, and the polaroid's early close must not lower it.
    EXPECT_EQ(counters->GetCounter(ECounterType::Popup), 1);

    unlockPanel->Close(false);
    Tick();
    // The early close has not used up the waiting request, so the polaroid is still shown in its
    // turn.
    EXPECT_EQ(OpenIds(), (Ids{"PolaroidPopup"}));
    polaroid->Close(false);
    Tick();
    EXPECT_EQ(OpenIds(), (Ids{"FeedbackPopup"}));
    feedback->Close(false);
    EXPECT_EQ(counters->GetCounter(ECounterType::Popup), 0);
    EXPECT_FALSE(queue->HasActiveItem());
}

TEST_F(WindowsFixture, AReleaseActsOnlyOnItsOwnItemAndOnlyOnce) {
    auto first = queue->Add("UnitUnlockPanel", 5, Shows(*unlockPanel), &WindowManager::DefaultCriteria,
                            {ECounterType::Popup});
    Tick();
    // Added after the tick, so this item is still waiting while the first one is active.
    auto second = queue->Add("PolaroidPopup", 5, [] {}, &WindowManager::DefaultCriteria, {ECounterType::Popup});

    // Releasing a waiting item is refused and leaves it in the queue, which is why second is not
    // gone at the end.
    EXPECT_EQ(second(), PriorityQueueService::EReleaseResult::Waiting);
    EXPECT_EQ(queue->ActiveWindowId(), "UnitUnlockPanel");
    EXPECT_EQ(first(), PriorityQueueService::EReleaseResult::Released);
    // A second call finds its item gone and changes nothing, so the counter is lowered once.
    EXPECT_EQ(first(), PriorityQueueService::EReleaseResult::Gone);
    EXPECT_TRUE(first.IsGone());
    EXPECT_FALSE(second.IsGone());
    EXPECT_EQ(counters->GetCounter(ECounterType::Popup), 0);
}

}  // namespace
}  // namespace game::window_tests
