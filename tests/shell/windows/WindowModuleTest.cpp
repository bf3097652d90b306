/*
 * Checks how the window manager orders, overlaps, copies and drops windows. A fixture builds an
 * engine with one loaded scene, a manager and four registered windows. The tests show windows by
 * id, close them, and read the manager's opened and delayed lists back as ids, so the order of
 * each list is checked too. Closing a window is what moves the waiting ones forward, so the order
 * of the calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/signal/SignalBus.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "shell/windows/Window.h"
#include "shell/windows/module/WindowManagerBase.h"
#include "shell/windows/module/WindowManagerLocalSceneHelper.h"

namespace game::window_module_tests {
namespace {

using window_module::ActivatableState;
using window_module::WindowManagerBase;

// The class name is also stored as text through #Name, which is why the tests can ask for a window
// by an id such as "Backdrop".
#define POPPET_MODULE_TEST_WINDOW(Name)                      \
    class Name final : public Window<Name> {                 \
    public:                                                  \
        static constexpr std::string_view ClassName = #Name; \
    }

POPPET_MODULE_TEST_WINDOW(Backdrop);
POPPET_MODULE_TEST_WINDOW(Notice);
POPPET_MODULE_TEST_WINDOW(FirstUnique);
POPPET_MODULE_TEST_WINDOW(SecondUnique);
// The fixture makes no instance of this one; the tests make it through a template's factory.
POPPET_MODULE_TEST_WINDOW(Toast);

// The bare window manager of the module with a few scene windows.
class ModuleFixture : public ::testing::Test {
protected:
    // The bus is declared and bound before the scene loads, so it is already in the project
    // container when the manager and windows are created.
    ModuleFixture() {
        bus.Declare<AnalyticsSignal>();
        engine.ProjectContainer().BindInstance(bus);
        engine.Scenes().Register(0, engine::SceneDefinition{"Game", nullptr, {}});
        engine.Scenes().LoadScene(0);
        engine::Scene& scene = *engine.Scenes().ActiveScene();
        // Must be set before the first Register call, which goes through this pointer.
        manager = &scene.Create<WindowManagerBase>();
        backdrop = &Register<Backdrop>(scene);
        notice = &Register<Notice>(scene);
        firstUnique = &Register<FirstUnique>(scene);
        secondUnique = &Register<SecondUnique>(scene);
    }

    template <class T>
    T& Register(engine::Scene& scene) {
        T& window = scene.Create<T>();
        manager->RegisterCreatedWindow(window);
        return window;
    }

    // Keeps the order of the list. Handles are dereferenced unchecked, so every window in the list
    // must still exist.
    std::vector<std::string> Ids(const std::vector<engine::Handle<window_module::Window>>& windows) const {
        std::vector<std::string> ids;
        for (const auto& window : windows) ids.push_back(window->WindowId());
        return ids;
    }

    // Members are destroyed in reverse order, so the bus outlives the engine whose container
    // refers to it.
    engine::SignalBus bus;
    engine::Engine engine;
    WindowManagerBase* manager = nullptr;
    Backdrop* backdrop = nullptr;
    Notice* notice = nullptr;
    FirstUnique* firstUnique = nullptr;
    SecondUnique* secondUnique = nullptr;
};

TEST_F(ModuleFixture, UniqueWindowsWaitForAFreeScreenAndNoneIsLost) {
    manager->ShowCreatedWindow("Backdrop", false, false);
    // The first flag marks a unique window. Backdrop is already open, so this one has to wait.
    manager->ShowCreatedWindow("FirstUnique", true, false);
    manager->ShowCreatedWindow("SecondUnique", true, false);  // delayed in the same moment
    // An ordinary window is not held up by the unique ones waiting; it opens beside Backdrop.
    manager->ShowCreatedWindow("Notice", false, false);

    EXPECT_EQ(Ids(manager->OpenedWindows()), (std::vector<std::string>{"Backdrop", "Notice"}));
    EXPECT_EQ(Ids(manager->DelayedWindows()), (std::vector<std::string>{"FirstUnique", "SecondUnique"}));
    EXPECT_FALSE(firstUnique->ActiveSelf());
    EXPECT_FALSE(firstUnique->Close(false));  // never opened: it keeps waiting
    backdrop->Close(false);
    // One window is still open, so neither unique window may start yet.
    EXPECT_TRUE(manager->OpenedWindows().size() == 1 && manager->DelayedWindows().size() == 2);
    // The screen is now free. Only the first waiting window opens, because it is unique and the
    // second must wait for it in turn.
    notice->Close(false);

    EXPECT_EQ(Ids(manager->OpenedWindows()), (std::vector<std::string>{"FirstUnique"}));
    EXPECT_EQ(firstUnique->GetActivatableState(), ActivatableState::Active);

    manager->ShowCreatedWindow("Notice", false, false);  // waits behind the unique window
    EXPECT_EQ(Ids(manager->DelayedWindows()), (std::vector<std::string>{"SecondUnique", "Notice"}));
    firstUnique->Close(false);
    EXPECT_EQ(Ids(manager->OpenedWindows()), (std::vector<std::string>{"SecondUnique"}));
    secondUnique->Close(false);
    EXPECT_EQ(Ids(manager->OpenedWindows()), (std::vector<std::string>{"Notice"}));
    EXPECT_TRUE(manager->DelayedWindows().empty());
}

TEST_F(ModuleFixture, AnOverlappingWindowSwitchesTheOneBelowOffUntilItCloses) {
    manager->ShowCreatedWindow("Backdrop", false, false);
    // The second flag makes Notice overlap what is open, which turns Backdrop inactive but leaves
    // it in the opened list.
    manager->ShowCreatedWindow("Notice", false, true);
    EXPECT_EQ(backdrop->GetActivatableState(), ActivatableState::Inactive);
    EXPECT_EQ(Ids(manager->OpenedWindows()), (std::vector<std::string>{"Backdrop", "Notice"}));

    notice->Close(false);
    EXPECT_EQ(backdrop->GetActivatableState(), ActivatableState::Active);
    EXPECT_TRUE(backdrop->ActiveSelf());
}

TEST_F(ModuleFixture, CopiesOfATemplateStackAndAreDestroyedOnceClosed) {
    const window_module::WindowTemplate toast{
        "Toast", [](engine::Scene& scene) -> window_module::Window& { return scene.Create<Toast>(); }};
    EXPECT_TRUE(manager->RegisterWindow(toast, false));
    // The id is already registered, so the second attempt is refused.
    EXPECT_FALSE(manager->RegisterWindow(toast, false));

    const auto first = manager->ShowWindow("Toast", {}, false, false);
    const auto second = manager->ShowWindow("Toast", {}, false, false);
    // These are assertions because the lines below dereference both handles; a failed expectation
    // would carry on into them.
    ASSERT_TRUE(first.Alive());
    ASSERT_TRUE(second.Alive());
    EXPECT_NE(first.Get(), second.Get());
    // The later copy gets the higher sorting order, so it is drawn on top.
    EXPECT_LT(first->Canvas().sortingOrder, second->Canvas().sortingOrder);
    EXPECT_NE(engine.Scenes().ActiveScene()->FindObjectOfType<window_module::WindowManagerLocalSceneHelper>(),
              nullptr);

    // Returns how many windows were closed. Both copies are gone at once, with no engine step in
    // between.
    EXPECT_EQ(manager->CloseAll({"Toast"}), 2);
    EXPECT_FALSE(first.Alive());
    EXPECT_FALSE(second.Alive());
    EXPECT_TRUE(manager->UnregisterWindow("Toast"));
    // Without a registered template there is nothing to copy, so the returned handle is not alive.
    EXPECT_FALSE(manager->ShowWindow("Toast", {}, false, false).Alive());
}

TEST_F(ModuleFixture, UnloadingTheCopiesSceneEmptiesTheStackWithoutClosing) {
    manager->RegisterWindow({"Toast", [](engine::Scene& scene) -> window_module::Window& {
                                 return scene.Create<Toast>();
                             }},
                            false);
    manager->ShowWindow("Toast", {}, false, false);
    // Waits behind the open Toast, so both lists hold one window before the helper is destroyed.
    manager->ShowCreatedWindow("FirstUnique", true, false);
    int closes = 0;
    auto onClosed = manager->WindowClosedEvent.Subscribe(
        [&](WindowManagerBase&, const window_module::WindowCloseEventArgs&) { ++closes; });

    // The helper exists because a copy was shown above; destroying it stands for the unloading of
    // the copies' scene.
    engine.Scenes().ActiveScene()->FindObjectOfType<window_module::WindowManagerLocalSceneHelper>()->Destroy();
    engine.Step(0.0);

    EXPECT_TRUE(manager->OpenedWindows().empty());
    // The waiting window is dropped as well, not opened in the freed place, and no close event is
    // raised for either.
    EXPECT_TRUE(manager->DelayedWindows().empty());
    EXPECT_EQ(closes, 0);
}

}  // namespace
}  // namespace game::window_module_tests
