/*
 * Queues windows by id and ties their closing back to the queue. The constructor fills a table
 * from window id to the member function that picks priority, condition and counters; EnqueueWindow
 * looks the id up, adds the show action to the queue and keeps the returned release under that id.
 * A close then runs the kept releases until one reports Released. The same open and close events
 * drive the underlay notices. Construct has to run before a window can be queued, and OnEnable
 * before closes are noticed.
 */
#include "shell/windows/WindowManager.h"

#include <any>
#include <utility>

#include "engine/log/Log.h"
#include "shell/windows/UnderlayWindowResultData.h"
#include "shell/windows/module/ActivatableExtensions.h"

namespace game {

WindowManager::WindowManager(std::string name) : window_module::WindowManagerBase(std::move(name)) {
    FillInitializers();
}

// Keeps a plain pointer, so the queue has to outlive its use here. Until this runs, enqueuing a
// known id logs an error and stores no release.
void WindowManager::Construct(PriorityQueueService& queue) { queueService = &queue; }

void WindowManager::FillInitializers() {
    struct Row {
        const char* windowId;
        Initializer initializer;
    };
    // The initializer, not the wording of the id, decides the counter: ReceiveUnitPopup goes
    // through WindowInit and is queued under CoreWindow, while PhotoPackWindow goes through
    // PopupInit and is queued under Popup.
    const Row rows[] = {
        {"LevelProgressWindow", &WindowManager::WindowInit},
        {"UnitUnlockPanel", &WindowManager::PopupInit},
        {"LevelUpWindow", &WindowManager::WindowInit},
        {"ShopPopup", &WindowManager::ShopPopupInit},
        {"OfflineIncome", &WindowManager::OfflineIncome},
        {"OfferAcceptPopup", &WindowManager::PopupInit},
        {"ReceiveUnitPopup", &WindowManager::WindowInit},
        {"MaxGodsCrystalOfferWindow", &WindowManager::PopupInit},
        {"MaxGodsIAPOfferOfferWindow", &WindowManager::PopupInit},
        {"PlayerEnergyStore", &WindowManager::PopupInit},
        {"PhotoAlbumWindow", &WindowManager::WindowInit},
        {"CharacterCardsWindow", &WindowManager::WindowInit},
        {"PolaroidPopup", &WindowManager::PopupInit},
        {"ArtifactLevelingThroughLootWindow", &WindowManager::WindowInit},
        {"AdditionalPurchaseLootPopup", &WindowManager::PopupInit},
        {"LootInventoryWindow", &WindowManager::WindowInit},
        {"StarterChestOfferPopup", &WindowManager::PopupInit},
        {"LootChestOfferPopup", &WindowManager::PopupInit},
        {"FeedbackPopup", &WindowManager::PopupInit},
        {"PhotoPackWindow", &WindowManager::PopupInit},
        {"RoyalOfferPopup", &WindowManager::PopupInit},
        {"EnergyChestOfferPopup", &WindowManager::PopupInit},
        {"ArtifactChestOfferPopup", &WindowManager::PopupInit},
        {"NoAdsIAPOfferPopup", &WindowManager::PopupInit},
        {"FastGrowthOfferPopup", &WindowManager::PopupInit},
        {"FastGrowthOfferRewardPopup", &WindowManager::PopupInit},
    };
    for (const Row& row : rows) {
        windowInitializers_.emplace(row.windowId, row.initializer);
    }
}

// Both handlers capture this, so the connections are kept for OnDisable to cut. While they are
// cut, a close runs no release and the kept ones stay in windowCloseHandlers_.
void WindowManager::OnEnable() {
    windowOpenedConnection_ = WindowOpenedEvent.Subscribe(
        [this](window_module::WindowManagerBase&, const window_module::WindowOpenEventArgs& args) {
            WindowOpened(args);
        });
    windowClosedConnection_ = WindowClosedEvent.Subscribe(
        [this](window_module::WindowManagerBase&, const window_module::WindowCloseEventArgs& args) {
            OnWindowClosedEvent(args);
        });
}

void WindowManager::OnDisable() {
    windowOpenedConnection_.Disconnect();
    windowClosedConnection_.Disconnect();
}

void WindowManager::EnqueueWindow(std::string_view windowId, std::function<void()> showWindow) {
    const std::string id(windowId);
    engine::log::Info("Enqueue opening window: " + id);
    const auto found = windowInitializers_.find(id);
    if (found == windowInitializers_.end()) {
        engine::log::Error("Window " + id + " has no row in the popup queue table; it was not queued.");
        return;
    }
    ReleaseAction release = (this->*(found->second))(id, std::move(showWindow));
    // AddToQueue returns an empty release when it has no queue; leaving here keeps it out of the
    // list a close works through.
    if (!release) return;
    // One id may be queued several times, so its releases are kept in queuing order; operator[]
    // makes the list on first use.
    std::deque<ReleaseAction>& pending = windowCloseHandlers_[id];
    // Releases of items that were replaced or dropped can never act again.
    std::erase_if(pending, [](const ReleaseAction& waiting) { return waiting.IsGone(); });
    pending.push_back(std::move(release));
}

bool WindowManager::HasQueueRow(std::string_view windowId) const { return windowInitializers_.contains(windowId); }

std::size_t WindowManager::PendingReleaseCount(std::string_view windowId) const {
    const auto found = windowCloseHandlers_.find(windowId);
    return found == windowCloseHandlers_.end() ? 0 : found->second.size();
}

bool WindowManager::WindowIsOpen(std::string_view windowId) const {
    for (const engine::Handle<window_module::Window>& window : OpenedWindows()) {
        if (window->WindowId() == windowId) return true;
    }
    return false;
}

bool WindowManager::IsAnyWindowOpened() const { return AnyOpenedWindowActive(); }

int WindowManager::GetOpenedUnderlayWindowsCount() const {
    int count = 0;
    for (const engine::Handle<window_module::Window>& window : OpenedWindows()) {
        if (window_module::IsActive(*window) && window->IsUnderlayWindow()) ++count;
    }
    return count;
}

bool WindowManager::DefaultCriteria(const CounterMap& counters) {
    // A counter absent from the map reads as 0, so an empty map passes, while Popup at 1 with
    // CoreWindow absent gives false.
    const auto valueOf = [&](ECounterType counter) {
        const auto found = counters.find(counter);
        return found == counters.end() ? 0 : found->second;
    };
    return valueOf(ECounterType::CoreWindow) == 0 && valueOf(ECounterType::Popup) == 0;
}

WindowManager::ReleaseAction WindowManager::OfflineIncome(const std::string& windowId,
                                                          std::function<void()> showWindow) {
    // The condition is true whatever the counters hold, so a shown popup does not hold this window
    // back. It is still queued under CoreWindow, which DefaultCriteria checks for other windows.
    return AddToQueue(windowId, 1, std::move(showWindow), [](const CounterMap&) { return true; },
                      coreWindowCounters_);
}

WindowManager::ReleaseAction WindowManager::PopupInit(const std::string& windowId, std::function<void()> showWindow) {
    return AddToQueue(windowId, 5, std::move(showWindow), &WindowManager::DefaultCriteria, popupCounters_);
}

WindowManager::ReleaseAction WindowManager::WindowInit(const std::string& windowId, std::function<void()> showWindow) {
    return AddToQueue(windowId, 5, std::move(showWindow), &WindowManager::DefaultCriteria, coreWindowCounters_);
}

WindowManager::ReleaseAction WindowManager::ShopPopupInit(const std::string& windowId,
                                                          std::function<void()> showWindow) {
    return WindowInit(windowId, std::move(showWindow));
}

WindowManager::ReleaseAction WindowManager::AddToQueue(const std::string& windowId, int priority,
                                                       std::function<void()> showWindow, CounterCondition condition,
                                                       const std::vector<ECounterType>& counters) {
    if (queueService == nullptr) {
        engine::log::Error("Window " + windowId + " cannot be queued: the window manager has no popup queue.");
        return {};
    }
    return queueService->Add(windowId, priority, std::move(showWindow), std::move(condition), counters);
}

void WindowManager::WindowOpened(const window_module::WindowOpenEventArgs& args) {
    window_module::Window* window = args.Window.Get();
    // These are the same two tests that GetOpenedUnderlayWindowsCount applies, so the event and
    // its number agree on what counts as an underlay window.
    if (window == nullptr || !window_module::IsActive(*window) || !window->IsUnderlayWindow()) return;
    OnUnderlayWindowOpened.Invoke(*window, GetOpenedUnderlayWindowsCount());
}

void WindowManager::OnWindowClosedEvent(const window_module::WindowCloseEventArgs& args) {
    const auto found = windowCloseHandlers_.find(args.WindowId);
    if (found != windowCloseHandlers_.end()) {
        // The close belongs to the queue's shown item with this id, if there
        // is one; releases of items still waiting stay for their own showing.
        std::deque<ReleaseAction>& pending = found->second;
        // If three releases answer Waiting, then neither Waiting nor Released, then Released, the
        // first stays, the other two are erased and the loop ends. One close thus accounts for at
        // most one shown item.
        for (auto it = pending.begin(); it != pending.end();) {
            const PriorityQueueService::EReleaseResult result = (*it)();
            if (result == PriorityQueueService::EReleaseResult::Waiting) {
                ++it;
                continue;
            }
            // erase returns the next element, so the iterator is not advanced here. Erasing before
            // the break keeps a release that has acted from running again at the next close.
            it = pending.erase(it);
            if (result == PriorityQueueService::EReleaseResult::Released) break;
        }
        if (pending.empty()) {
            // This invalidates both found and pending, so nothing below may use them.
            windowCloseHandlers_.erase(found);
        }
    }
    // The pointer form of any_cast gives null for an empty result or another type instead of
    // throwing. The result's type, not the window, marks the close as an underlay one.
    if (std::any_cast<UnderlayWindowResultData>(&args.Result) != nullptr) {
        OnUnderlayWindowClosed.Invoke(args.WindowId, GetOpenedUnderlayWindowsCount());
    }
}

}  // namespace game
