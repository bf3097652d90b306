#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "shell/windows/module/WindowManagerBase.h"
#include "shell/windows/queue/ECounterType.h"
#include "shell/windows/queue/PriorityQueueService.h"

namespace game {

// The scene's one window manager and the one way to show, queue, find and
// close windows. Every game window is registered with it as a scene window
// and shown with ShowCreatedWindow. Besides the window module's operations it
// puts windows into the popup queue, releases a queued window when it
// closes, counts the open full-screen windows and tells the HUD about them.
class WindowManager : public window_module::WindowManagerBase {
public:
    POPPET_INJECTABLE()

    using ReleaseAction = PriorityQueueService::ReleaseAction;

    // Where the open windows start, above the canvases of the HUD.
    static constexpr int DefaultStartSortingOrder = 10;

    explicit WindowManager(std::string name = "WindowManager");

    // Takes the popup queue.
    void Construct(PriorityQueueService& queueService);

    int StartCanvasSortingOrder() const override { return startSortingOrder_; }
    int StepCanvasSortingOrder() const override { return stepSortingOrder_; }
    // Sets the sorting order of the lowest open window.
    void SetStartSortingOrder(int value) { startSortingOrder_ = value; }

    // Queues a window of the given class with the action that shows it.
    template <class TWindow>
    void EnqueueWindow(std::function<void()> showWindow) {
        EnqueueWindow(TWindow::ClassName, std::move(showWindow));
    }
    // Queues the window with this id; an id without a row in the queue
    // table is refused with a logged error.
    void EnqueueWindow(std::string_view windowId, std::function<void()> showWindow);
    // True when windows with this id can be queued.
    bool HasQueueRow(std::string_view windowId) const;
    // How many releases wait for a close of this window id.
    std::size_t PendingReleaseCount(std::string_view windowId) const;

    // True when a window with this id is in the open list, in any state.
    bool WindowIsOpen(std::string_view windowId) const;
    // True when some open window is Active.
    bool IsAnyWindowOpened() const;
    // The number of Active full-screen windows in the open list.
    int GetOpenedUnderlayWindowsCount() const;
    bool IsAnyUnderlayWindowOpened() const { return GetOpenedUnderlayWindowsCount() > 0; }

    // The condition of most queued windows: no queued popup or core window
    // is shown.
    static bool DefaultCriteria(const CounterMap& counters);

    // A full-screen window opened; the count includes it.
    engine::Event<window_module::IWindow&, int> OnUnderlayWindowOpened;
    // A full-screen window closed; the count no longer includes it.
    engine::Event<const std::string&, int> OnUnderlayWindowClosed;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using Initializer = ReleaseAction (WindowManager::*)(const std::string&, std::function<void()>);

    void FillInitializers();
    ReleaseAction OfflineIncome(const std::string& windowId, std::function<void()> showWindow);
    ReleaseAction PopupInit(const std::string& windowId, std::function<void()> showWindow);
    ReleaseAction WindowInit(const std::string& windowId, std::function<void()> showWindow);
    ReleaseAction ShopPopupInit(const std::string& windowId, std::function<void()> showWindow);
    ReleaseAction AddToQueue(const std::string& windowId, int priority, std::function<void()> showWindow,
                             CounterCondition condition, const std::vector<ECounterType>& counters);

    void WindowOpened(const window_module::WindowOpenEventArgs& args);
    void OnWindowClosedEvent(const window_module::WindowCloseEventArgs& args);

    PriorityQueueService* queueService = nullptr;
    int startSortingOrder_ = DefaultStartSortingOrder;
    int stepSortingOrder_ = 1;
    std::map<std::string, Initializer, std::less<>> windowInitializers_;
    std::map<std::string, std::deque<ReleaseAction>, std::less<>> windowCloseHandlers_;
    std::vector<ECounterType> popupCounters_{ECounterType::Popup};
    std::vector<ECounterType> coreWindowCounters_{ECounterType::CoreWindow};
    engine::Connection windowOpenedConnection_;
    engine::Connection windowClosedConnection_;
};

}  // namespace game
