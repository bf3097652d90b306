#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/signal/SignalBus.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "shell/windows/UnderlayWindow.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"
#include "shell/windows/queue/CounterService.h"
#include "shell/windows/queue/IDialogueBoxState.h"
#include "shell/windows/queue/ITutorialLauncher.h"
#include "shell/windows/queue/PriorityQueueService.h"

namespace game::window_tests {

#define POPPET_TEST_WINDOW(Name)                                    \
    class Name final : public Window<Name> {                        \
    public:                                                         \
        static constexpr std::string_view ClassName = #Name;        \
    }

// Differs from the macro above only in its base, for windows that derive from UnderlayWindow.
#define POPPET_TEST_UNDERLAY_WINDOW(Name)                           \
    class Name final : public UnderlayWindow<Name> {                \
    public:                                                         \
        static constexpr std::string_view ClassName = #Name;        \
    }

// Stand-ins named after rows of the queue table, and one without a row.
POPPET_TEST_WINDOW(UnitUnlockPanel);
POPPET_TEST_WINDOW(PolaroidPopup);
POPPET_TEST_WINDOW(FeedbackPopup);
POPPET_TEST_WINDOW(LevelUpWindow);
POPPET_TEST_WINDOW(OfflineIncome);
POPPET_TEST_WINDOW(SettingsWindow);
POPPET_TEST_UNDERLAY_WINDOW(ShopPopup);
POPPET_TEST_UNDERLAY_WINDOW(MetaGameWindow);

// The defaulted comparison covers name and parameters, so a test can compare whole records or
// lists of them.
struct AnalyticsRecord {
    std::string eventName;
    std::map<std::string, std::string> parameters;
    bool operator==(const AnalyticsRecord&) const = default;
};

struct CountingTutorialLauncher : ITutorialLauncher {
    int updates = 0;
    void UpdateServiceState() override { ++updates; }
};

// Tests set the field directly to make the dialogue box appear open or closed.
struct DialogueBox : IDialogueBoxState {
    bool shown = false;
    bool DialogEnabled() const override { return shown; }
};

// A game scene with the window manager, the popup queue, the busy counters,
// a stand-in tutorial launcher and dialogue box, and one window of each
// stand-in class; every analytics event is recorded.
class WindowsFixture : public ::testing::Test {
protected:
    WindowsFixture() {
        bus.Declare<AnalyticsSignal>();
        // Subscribed before the scene loads, so events sent while it is being built are recorded
        // too.
        analyticsConnection = bus.Subscribe<AnalyticsSignal>([this](const AnalyticsSignal& signal) {
            analytics.push_back({signal.eventName(), signal.parameters()});
        });
        engine.ProjectContainer().BindInstance(bus);
        // A frame's time is capped at this value, so the 0.1 s steps of Tick pass in full.
        engine.Settings().maximumDeltaTime = 1.0;
        engine.Scenes().Register(1, engine::SceneDefinition{"Game", nullptr, {[this](engine::Scene& scene) {
                                                                 Build(scene);
                                                             }}});
        engine.Scenes().LoadScene(1);
        // Runs one frame without advancing time, so the new objects have been through a frame
        // before the test body starts.
        engine.Step(0.0);
    }

    // The map is keyed by class name, so a second window of the same class would replace the first
    // one's entry.
    template <class T>
    T& Add(engine::Scene& scene) {
        T& window = scene.Create<T>();
        windowsById[std::string(T::ClassName)] = &window;
        return window;
    }

    // The services are created and bound before any window is made, and the windows are registered
    // with the manager last.
    void Build(engine::Scene& scene) {
        counters = &scene.Create<CounterService>();
        queue = &scene.Create<PriorityQueueService>();
        manager = &scene.Create<WindowManager>();
        engine::di::Container& container = scene.Container();
        container.BindInstance(*counters);
        container.BindInstance(*queue);
        container.BindInstance(*manager);
        // Bound under the interface type, so code that asks for the interface receives the
        // fixture's own object.
        container.BindInstance<ITutorialLauncher>(tutorials);
        container.BindInstance<IDialogueBoxState>(dialogue);

        unlockPanel = &Add<UnitUnlockPanel>(scene);
        polaroid = &Add<PolaroidPopup>(scene);
        feedback = &Add<FeedbackPopup>(scene);
        levelUp = &Add<LevelUpWindow>(scene);
        offlineIncome = &Add<OfflineIncome>(scene);
        settings = &Add<SettingsWindow>(scene);
        shop = &Add<ShopPopup>(scene);
        metaGame = &Add<MetaGameWindow>(scene);
        // The map is sorted by id, so this is not the order of creation: FeedbackPopup is
        // registered first and UnitUnlockPanel last, although the panel was created first.
        for (const auto& [id, window] : windowsById) manager->RegisterCreatedWindow(*window);
    }

    // The show action a queued window hands the queue.
    std::function<void()> Shows(window_module::Window& window) {
        // Holds a copy of the id and not the window. It also captures the fixture, so the action
        // must not run after the fixture is gone.
        return [this, id = window.WindowId()] { manager->ShowCreatedWindow(id, false, false); };
    }

    std::vector<std::string> OpenIds() const {
        std::vector<std::string> ids;
        for (const auto& window : manager->OpenedWindows()) ids.push_back(window->WindowId());
        return ids;
    }

    // Runs frames of 0.1 s, one queue tick each.
    void Tick(int ticks = 1) {
        // Tick(5), for example, advances the game by half a second in five frames.
        for (int i = 0; i < ticks; ++i) engine.Step(0.1);
    }

    engine::SignalBus bus;
    std::vector<AnalyticsRecord> analytics;
    engine::Connection analyticsConnection;
    CountingTutorialLauncher tutorials;
    DialogueBox dialogue;
    engine::Engine engine;

    // Plain pointers to objects of the scene, null until Build runs and usable only while that
    // scene is loaded.
    CounterService* counters = nullptr;
    PriorityQueueService* queue = nullptr;
    WindowManager* manager = nullptr;
    std::map<std::string, window_module::Window*> windowsById;
    UnitUnlockPanel* unlockPanel = nullptr;
    PolaroidPopup* polaroid = nullptr;
    FeedbackPopup* feedback = nullptr;
    LevelUpWindow* levelUp = nullptr;
    OfflineIncome* offlineIncome = nullptr;
    SettingsWindow* settings = nullptr;
    ShopPopup* shop = nullptr;
    MetaGameWindow* metaGame = nullptr;
};

}  // namespace game::window_tests
