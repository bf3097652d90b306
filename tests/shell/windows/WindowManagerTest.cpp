/*
 * Checks how WindowManager keeps its stack of open windows. A window is registered, shown by its
 * id, given a sorting order on its canvas and taken off the stack when it closes; on the way the
 * manager raises events and analytics records. The tests watch the stack through OpenIds and the
 * lookups, and keep their event subscriptions in local variables for as long as they count. The
 * last ones define windows of their own, to hold a transition open and to ask for an extra
 * collaborator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/shell/windows/WindowsFixture.h"

namespace game::window_tests {
namespace {

using window_module::ActivatableState;
using window_module::WindowQuery;

int OrderOf(const window_module::Window& window) { return window.Canvas().sortingOrder; }

TEST_F(WindowsFixture, StackedWindowsTakeRisingSortingOrdersThatNeverTie) {
    const int start = WindowManager::DefaultStartSortingOrder;
    manager->ShowCreatedWindow("UnitUnlockPanel", false, false);
    manager->ShowCreatedWindow("PolaroidPopup", false, false);
    manager->ShowCreatedWindow("FeedbackPopup", false, false);
    EXPECT_EQ(OrderOf(*unlockPanel), start);
    EXPECT_EQ(OrderOf(*polaroid), start + 1);
    EXPECT_EQ(OrderOf(*feedback), start + 2);

    // The middle one closes and a fourth opens: each window still has its own
    // order, and the newest is on top.
    EXPECT_TRUE(polaroid->Close(false));
    manager->ShowCreatedWindow("LevelUpWindow", false, false);
    EXPECT_EQ(OpenIds(), (std::vector<std::string>{"UnitUnlockPanel", "FeedbackPopup", "LevelUpWindow"}));
    EXPECT_EQ(OrderOf(*unlockPanel), start);
    // The feedback popup moves down from start + 2 to start + 1. Had it kept its old order, a new
    // window numbered by the count of open ones, here two, would have received start + 2 as well
    // and tied with it.
    EXPECT_EQ(OrderOf(*feedback), start + 1);
    EXPECT_EQ(OrderOf(*levelUp), start + 2);
}

TEST_F(WindowsFixture, ShowingAnOpenWindowBringsItToTheTopInsteadOfOpeningItTwice) {
    int openEvents = 0;
    auto opened = manager->WindowOpenedEvent.Subscribe(
        [&](window_module::WindowManagerBase&, const window_module::WindowOpenEventArgs&) { ++openEvents; });
    manager->ShowCreatedWindow("UnitUnlockPanel", false, false);
    manager->ShowCreatedWindow("PolaroidPopup", false, false);
    // The records of the two first openings are dropped, so whatever appears below comes from the
    // repeated show alone.
    analytics.clear();
    openEvents = 0;

    const auto again = manager->ShowCreatedWindow("UnitUnlockPanel", false, false);

    EXPECT_EQ(again.Get(), unlockPanel);
    EXPECT_EQ(OpenIds(), (std::vector<std::string>{"PolaroidPopup", "UnitUnlockPanel"}));
    // Moving it to the top must change the canvas order too, not just the place in the list.
    EXPECT_GT(OrderOf(*unlockPanel), OrderOf(*polaroid));
    EXPECT_EQ(openEvents, 0);
    EXPECT_TRUE(analytics.empty());

    // One close takes it off the stack for good.
    EXPECT_TRUE(unlockPanel->Close(false));
    // The second close finds nothing to do and returns false. Had the repeated show put the window
    // on the stack twice, an entry would still be left in the list below.
    EXPECT_FALSE(unlockPanel->Close(false));
    EXPECT_EQ(OpenIds(), (std::vector<std::string>{"PolaroidPopup"}));
    EXPECT_EQ(unlockPanel->GetActivatableState(), ActivatableState::Inactive);
    EXPECT_FALSE(unlockPanel->ActiveSelf());
}

TEST_F(WindowsFixture, OpenAndCloseRaiseExactlyOnePopupOpenedAndOnePopupClosed) {
    manager->ShowCreatedWindow("PolaroidPopup", false, false);
    polaroid->Activate(false);  // already Active: nothing is raised again
    EXPECT_TRUE(polaroid->Close(false));
    polaroid->Deactivate(false);  // already Inactive

    const std::vector<AnalyticsRecord> expected = {{"PopupOpened", {{"name", "PolaroidPopup"}}},
                                                   {"PopupClosed", {{"name", "PolaroidPopup"}}}};
    // The whole list is compared, so a repeated Activate or Deactivate that reported again would
    // add a record and fail.
    EXPECT_EQ(analytics, expected);
}

TEST_F(WindowsFixture, HooksRunOnEveryOpeningAndClosing) {
    std::vector<std::string> journal;
    auto onOpen = feedback->OnWindowOpen.Subscribe([&] { journal.push_back("open"); });
    auto onClose = feedback->OnWindowClose.Subscribe([&] { journal.push_back("close"); });
    // Two rounds show that a close leaves the window registered and its subscribers connected, so
    // it can be shown again.
    for (int i = 0; i < 2; ++i) {
        manager->ShowCreatedWindow("FeedbackPopup", false, false);
        feedback->Close(true);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close", "open", "close"}));
}

TEST_F(WindowsFixture, FullScreenWindowsAreCountedAndReported) {
    // Each entry pairs a window id with the count reported by the event, which already includes
    // the change: the first opening reports 1, and the last close reports 0.
    std::vector<std::pair<std::string, int>> opened;
    std::vector<std::pair<std::string, int>> closed;
    auto onOpened = manager->OnUnderlayWindowOpened.Subscribe(
        [&](window_module::IWindow& window, int count) { opened.emplace_back(window.WindowId(), count); });
    auto onClosed = manager->OnUnderlayWindowClosed.Subscribe(
        [&](const std::string& id, int count) { closed.emplace_back(id, count); });

    manager->ShowCreatedWindow("ShopPopup", false, false);
    manager->ShowCreatedWindow("MetaGameWindow", false, false);
    manager->ShowCreatedWindow("SettingsWindow", false, false);
    // Three windows are open but the settings window is not counted, and its close below raises no
    // underlay event either.
    EXPECT_EQ(manager->GetOpenedUnderlayWindowsCount(), 2);
    settings->Close(false);
    metaGame->Close(false);

    EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>>{{"ShopPopup", 1}, {"MetaGameWindow", 2}}));
    // The shop is still open at this point, so closing the meta game window reports 1.
    EXPECT_EQ(closed, (std::vector<std::pair<std::string, int>>{{"MetaGameWindow", 1}}));
    EXPECT_TRUE(manager->IsAnyUnderlayWindowOpened());
    shop->Close(false);
    EXPECT_EQ(closed.back(), (std::pair<std::string, int>{"ShopPopup", 0}));
    EXPECT_FALSE(manager->IsAnyUnderlayWindowOpened());
}

TEST_F(WindowsFixture, UnknownWindowIdsAreLoggedAndChangeNothing) {
    engine::log::Capture capture;
    EXPECT_FALSE(manager->ShowCreatedWindow("Nowhere", false, false).Alive());
    EXPECT_FALSE(manager->ShowWindow("Nowhere", {}, false, false).Alive());
    manager->EnqueueWindow<SettingsWindow>(Shows(*settings));
    Tick(2);

    // The wording depends on the path: ShowCreatedWindow puts the id in quotes and ShowWindow does
    // not. The settings window is known to the manager and fails for another reason, as the queue
    // table has no row for it.
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"Window with Id \"Nowhere\" isn't registered in Manager.",
                                        "Window with Id Nowhere isn't registered in Manager.",
                                        "Window SettingsWindow has no row in the popup queue table; it was not queued."}));
    EXPECT_TRUE(OpenIds().empty());
    EXPECT_TRUE(queue->WaitingWindowIds().empty());
}

TEST_F(WindowsFixture, WindowDestroyedWhileOpenIsTakenOffTheStackWithAWarning) {
    manager->ShowCreatedWindow("UnitUnlockPanel", false, false);
    manager->ShowCreatedWindow("FeedbackPopup", false, false);
    engine::log::Capture capture;
    std::vector<std::string> closedIds;
    auto onClosed = manager->WindowClosedEvent.Subscribe(
        [&](window_module::WindowManagerBase&, const window_module::WindowCloseEventArgs& args) {
            closedIds.push_back(args.WindowId);
        });

    feedback->Destroy();
    // A step of zero seconds runs a frame without letting time pass, and the results of the
    // destruction are checked after it.
    engine.Step(0.0);

    EXPECT_EQ(capture.Warnings(),
              (std::vector<std::string>{"Window FeedbackPopup was destroyed outside of Close() method."}));
    // The closed event is raised although Close was not called, so listeners still learn that the
    // window is gone.
    EXPECT_EQ(closedIds, (std::vector<std::string>{"FeedbackPopup"}));
    EXPECT_EQ(OpenIds(), (std::vector<std::string>{"UnitUnlockPanel"}));
    // The id can no longer be shown, so the manager does not hand out a destroyed window.
    EXPECT_FALSE(manager->ShowCreatedWindow("FeedbackPopup", false, false).Alive());
}

TEST_F(WindowsFixture, LookupsListEachWindowOnceAndCloseAllCountsWhatItFound) {
    manager->ShowCreatedWindow("UnitUnlockPanel", false, false);
    manager->ShowCreatedWindow("ShopPopup", false, false);

    // The shop matches both by its id and by its type but must be listed once.
    EXPECT_EQ(manager->GetWindows({"ShopPopup", WindowQuery::OfType<ShopPopup>()}).size(), 1u);
    EXPECT_EQ(manager->GetWindow(WindowQuery::OfType<UnitUnlockPanel>()).Get(), unlockPanel);
    // The open windows derive from this base class, yet the query finds none of them: a type has
    // to match exactly.
    EXPECT_FALSE(manager->GetWindow(WindowQuery::OfType<window_module::Window>()).Alive());
    EXPECT_TRUE(manager->WindowIsOpen("ShopPopup"));
    EXPECT_TRUE(manager->IsAnyWindowOpened());

    // The return value is the number of windows that were open, here the unlock panel and the
    // shop.
    EXPECT_EQ(manager->CloseAll(), 2);
    EXPECT_TRUE(OpenIds().empty());
    EXPECT_FALSE(manager->IsAnyWindowOpened());
    EXPECT_FALSE(manager->WindowIsOpen("ShopPopup"));
}

// A window with a transition: it stays ToActive until told to finish.
class SlowWindow final : public Window<SlowWindow> {
public:
    static constexpr std::string_view ClassName = "SlowWindow";
    // Replaces the usual activation, so the window is visible but stays in transition until
    // FinishOpening is called. That lets a test close it at a chosen moment in between.
    void Activate(bool) override {
        SetActive(true);
        SetActivatableState(ActivatableState::ToActive);
    }
    void FinishOpening() { SetActivatableState(ActivatableState::Active); }
};

TEST_F(WindowsFixture, WindowClosedWhileOpeningClosesOnceItIsOpen) {
    SlowWindow& slow = engine.Scenes().ActiveScene()->Create<SlowWindow>();
    // Windows are looked up by id among the registered ones, so this has to come before the show;
    // an unknown id is logged as an error.
    manager->RegisterCreatedWindow(slow);
    manager->ShowCreatedWindow("SlowWindow", false, false);
    engine::log::Capture capture;

    // The close is accepted but put off, so it returns true while the window remains on the stack.
    EXPECT_TRUE(slow.Close(false));
    EXPECT_TRUE(manager->WindowIsOpen("SlowWindow"));
    // The two questions differ during a transition: the window has a place on the stack but does
    // not yet count as opened.
    EXPECT_FALSE(manager->IsAnyWindowOpened());
    ASSERT_EQ(capture.Warnings().size(), 1u);
    // The message is checked in two pieces because the type name between them contains an unnamed
    // namespace, which compilers spell differently.
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "Trying to close window game::"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "SlowWindow before it was activated."));

    // Reaching Active carries out the close that was put off; no second call to Close is needed.
    slow.FinishOpening();
    EXPECT_EQ(slow.GetActivatableState(), ActivatableState::Inactive);
    EXPECT_FALSE(manager->WindowIsOpen("SlowWindow"));
}

// A window that needs a collaborator of its own besides the signal bus.
class CountedWindow final : public Window<CountedWindow> {
public:
    static constexpr std::string_view ClassName = "CountedWindow";
    // This method hides any Construct of the base class, so the base's own needs must be met
    // separately. The test below checks both.
    void Construct(CounterService& counterService) { counters = &counterService; }
    CounterService* counters = nullptr;
};

TEST_F(WindowsFixture, AWindowWithItsOwnConstructGetsBothItsCollaboratorsAndTheSignalBus) {
    CountedWindow& window = engine.Scenes().ActiveScene()->Create<CountedWindow>();
    manager->RegisterCreatedWindow(window);
    EXPECT_EQ(window.counters, counters);

    manager->ShowCreatedWindow("CountedWindow", false, false);
    // The analytics record shows that the signal bus arrived as well, since the window's opening
    // was reported.
    EXPECT_EQ(analytics, (std::vector<AnalyticsRecord>{{"PopupOpened", {{"name", "CountedWindow"}}}}));
}

}  // namespace
}  // namespace game::window_tests
