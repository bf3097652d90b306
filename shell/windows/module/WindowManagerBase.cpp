/*
 * Opens windows as copies of registered templates or as windows already in a scene, and keeps the
 * open ones in a list whose last entry is on top. A request blocked by a unique window, or a
 * unique one that finds others open, goes to a sorted waiting list instead. Closing or destroying
 * a listed window leads to OnWindowClose, which takes it off the list, wakes the one below and
 * opens waiting windows that may now run. Window code and event handlers run in the middle of
 * these steps, so the lists hold handles that are tested before use.
 */
#include "shell/windows/module/WindowManagerBase.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "shell/windows/module/ActivatableExtensions.h"

namespace game::window_module {

WindowManagerBase::WindowManagerBase(std::string name) : engine::Object(std::move(name)) {}

WindowManagerBase::~WindowManagerBase() = default;

// The check looks at the id alone, so an entry whose window is no longer alive still holds its id.
void WindowManagerBase::RegisterCreatedWindow(Window& window) {
    const std::string id = window.WindowId();
    if (createdWindowsMap_.contains(id)) {
        throw std::logic_error("Two scene windows share the window id \"" + id + "\"");
    }
    createdWindowsMap_.emplace(id, window.GetHandle<Window>());
}

// Answers false just when the id is taken and overrideExisting is not set; the old template then
// stays.
bool WindowManagerBase::RegisterWindow(WindowTemplate windowTemplate, bool overrideExisting) {
    if (!windowTemplate.create) {
        throw std::logic_error("The window template \"" + windowTemplate.windowId + "\" cannot make a copy");
    }
    const std::string id = windowTemplate.windowId;
    const auto found = windowsMap_.find(id);
    if (found != windowsMap_.end()) {
        if (!overrideExisting) {
            return false;
        }
        // Windows found under the id are closed before their template is replaced. Closing runs
        // window code that may change the map, so the next line looks the id up again instead of
        // using the iterator.
        CloseAll({WindowQuery(id)});
        windowsMap_.insert_or_assign(id, std::move(windowTemplate));
        return true;
    }
    windowsMap_.emplace(id, std::move(windowTemplate));
    return true;
}

bool WindowManagerBase::UnregisterWindow(const std::string& windowId) { return windowsMap_.erase(windowId) > 0; }

// The handle answered is valid for a waiting copy too; it is empty when the id is unknown or there
// is no scene to copy into.
engine::Handle<Window> WindowManagerBase::ShowWindow(const std::string& windowId, std::vector<std::any> args,
                                                     bool isUnique, bool overlap) {
    const auto found = windowsMap_.find(windowId);
    if (found == windowsMap_.end()) {
        engine::log::Error("Window with Id " + windowId + " isn't registered in Manager.");
        return {};
    }
    // The helper marks the scene that holds the copies: its destruction tells the manager that the
    // scene has gone. It is made at the first copy and again after an unload.
    if (!sceneHelper_.Alive()) {
        engine::Scene* scene = SceneForCopies();
        if (scene == nullptr) {
            engine::log::Error("Window " + windowId + " cannot be copied: the window manager is in no scene.");
            return {};
        }
        auto& helper = scene->Create<WindowManagerLocalSceneHelper>();
        sceneHelper_ = helper.GetHandle<WindowManagerLocalSceneHelper>();
        sceneHelperConnection_ = helper.DestroyEvent.Subscribe([this] { OnSceneUnloaded(); });
    }
    // Copies go into the helper's scene, even if another scene has become active since, so that
    // one unload signal covers them.
    Window& copy = found->second.create(*sceneHelper_->GetScene());
    copy.SetName(windowId);
    copy.SetLocalPosition({});
    copy.SetLocalRotation(0.0f);
    const engine::Handle<Window> handle = copy.GetHandle<Window>();
    // The arguments are set before the copy opens or waits, so a delayed window already has them
    // when its turn comes.
    InitWindow(copy, args);
    if (IsBlocked(isUnique)) {
        // A waiting window is switched off as an object; OpenDelayedWindows switches it on again.
        copy.SetActive(false);
        Delay(handle, isUnique, overlap, true);
    } else {
        DoApplyWindow(handle, isUnique, overlap, true);
    }
    return handle;
}

// A window already open is raised to the top instead of being listed twice. One already waiting
// keeps its place and the isUnique and overlap values of its first request.
engine::Handle<Window> WindowManagerBase::ShowCreatedWindow(const std::string& windowId, bool isUnique, bool overlap) {
    const auto found = createdWindowsMap_.find(windowId);
    if (found == createdWindowsMap_.end() || !found->second.Alive()) {
        engine::log::Error("Window with Id \"" + windowId + "\" isn't registered in Manager.");
        return {};
    }
    const engine::Handle<Window> handle = found->second;
    if (const int opened = FindOpened(handle); opened >= 0) {
        BringToTop(static_cast<std::size_t>(opened), overlap);
        return handle;
    }
    if (FindDelayed(handle) >= 0) {
        return handle;
    }
    if (IsBlocked(isUnique)) {
        handle->SetActive(false);
        Delay(handle, isUnique, overlap, false);
    } else {
        DoApplyWindow(handle, isUnique, overlap, false);
    }
    return handle;
}

void WindowManagerBase::InitWindow(IWindow& window, const std::vector<std::any>& args) { window.SetArgs(args); }

// Works on a list of handles taken beforehand, because closing a window changes the open list and
// may destroy others. The answer counts the windows found, whatever their Close returned. An empty
// query list closes all open and waiting windows.
int WindowManagerBase::CloseAll(const std::vector<WindowQuery>& args) {
    const std::vector<engine::Handle<Window>> windows = GetWindows(args);
    for (const engine::Handle<Window>& handle : windows) {
        if (Window* window = handle.Get()) {
            window->Close(true);
        }
    }
    return static_cast<int>(windows.size());
}

// When several match, the lowest open window wins, and waiting windows come after the open ones.
engine::Handle<Window> WindowManagerBase::GetWindow(const WindowQuery& arg) const {
    const std::vector<engine::Handle<Window>> windows = GetWindows({arg});
    return windows.empty() ? engine::Handle<Window>() : windows.front();
}

std::vector<engine::Handle<Window>> WindowManagerBase::GetWindows(const std::vector<WindowQuery>& args) const {
    std::vector<engine::Handle<Window>> candidates = OpenedWindows();
    for (const engine::Handle<Window>& waiting : DelayedWindows()) {
        candidates.push_back(waiting);
    }
    if (args.empty()) {
        return candidates;
    }
    std::vector<engine::Handle<Window>> found;
    // Results follow the order of the queries, then the order of the candidates; a window that
    // matches two queries is listed once.
    for (const WindowQuery& query : args) {
        for (const engine::Handle<Window>& candidate : candidates) {
            const Window* window = candidate.Get();
            if (window == nullptr || !query.Matches(*window)) continue;
            if (std::find(found.begin(), found.end(), candidate) == found.end()) {
                found.push_back(candidate);
            }
        }
    }
    return found;
}

// A window in ToActive does not count yet.
bool WindowManagerBase::AnyOpenedWindowActive() const {
    for (const OpenedWindow& entry : openedWindows_) {
        if (const Window* window = entry.window.Get(); window != nullptr && IsActive(*window)) return true;
    }
    return false;
}

std::vector<std::string> WindowManagerBase::CreatedWindowIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, window] : createdWindowsMap_) {
        if (window.Alive()) ids.push_back(id);
    }
    return ids;
}

// Listed from bottom to top, without windows that are no longer alive.
std::vector<engine::Handle<Window>> WindowManagerBase::OpenedWindows() const {
    std::vector<engine::Handle<Window>> windows;
    for (const OpenedWindow& entry : openedWindows_) {
        if (entry.window.Alive()) windows.push_back(entry.window);
    }
    return windows;
}

std::vector<engine::Handle<Window>> WindowManagerBase::DelayedWindows() const {
    std::vector<engine::Handle<Window>> windows;
    for (const DelayedWindow& record : delayedWindows_) {
        if (record.Window.Alive()) windows.push_back(record.Window);
    }
    return windows;
}

void WindowManagerBase::OnDestroy() {
    openedWindows_.clear();
    delayedWindows_.clear();
    copiesAwaitingDestroy_.clear();
    // Disconnected so that the helper, which may outlive the manager, cannot call back into it.
    sceneHelperConnection_.Disconnect();
    sceneHelper_.Reset();
}

// A unique window needs an empty list, and while it is open nothing else may open. With two plain
// windows open, a third plain one opens at once but a unique one waits.
bool WindowManagerBase::IsBlocked(bool isUnique) const { return isUnique_ || (isUnique && !openedWindows_.empty()); }

void WindowManagerBase::Delay(const engine::Handle<Window>& window, bool isUnique, bool overlap, bool isCopy) {
    DelayedWindow record;
    record.sequence_ = nextDelaySequence_++;
    record.Window = window;
    record.IsUnique = isUnique;
    record.Overlap = overlap;
    record.isCopy = isCopy;
    // The list must already be sorted by ComesBefore for this search; a new record goes after
    // those it ties with. The sequence number lets OpenDelayedWindows find the record again.
    const auto position = std::upper_bound(
        delayedWindows_.begin(), delayedWindows_.end(), record,
        [](const DelayedWindow& a, const DelayedWindow& b) { return a.ComesBefore(b); });
    delayedWindows_.insert(position, std::move(record));
}

void WindowManagerBase::DoApplyWindow(const engine::Handle<Window>& handle, bool isUnique, bool overlap,
                                      bool isCopy) {
    Window* window = handle.Get();
    if (window == nullptr) return;
    // Set before any window code runs, so a window requested during Activate or from the opened
    // event already meets the block.
    isUnique_ = isUnique;

    OpenedWindow entry;
    entry.window = handle;
    entry.isCopy = isCopy;
    // The subscriptions and the list entry are in place before Activate, so a window that closes
    // itself while activating is still handled. The handle is captured because the lists are
    // searched by handle, not by IWindow.
    entry.onClose = window->CloseWindowEvent().Subscribe(
        [this, handle](IWindow& sender, const WindowResultEventArgs& args) { OnWindowClose(handle, sender, args); });
    entry.onDestroy = window->DestroyWindowEvent().Subscribe(
        [this, handle](IWindow& sender, const WindowResultEventArgs& args) {
            OnWindowDestroyed(handle, sender, args);
        });
    // A scene window may have been closed before; without this it could not be closed again.
    window->ResetClosed();

    const engine::Handle<Window> previousTop =
        openedWindows_.empty() ? engine::Handle<Window>() : openedWindows_.back().window;
    openedWindows_.push_back(std::move(entry));
    Restack();

    // An Active window is logged but stays listed and is still reported as opened. One in ToActive
    // is left to finish.
    if (window->GetActivatableState() == ActivatableState::Active) {
        engine::log::Error("Window must be inactive in initial time.");
    } else if (IsInactiveOrDeactivated(*window)) {
        window->Activate(false);
    }
    // The previous top is switched off but stays in the list, so OnWindowClose can wake it when
    // the window above closes.
    if (overlap) {
        if (Window* top = previousTop.Get(); top != nullptr && IsActiveOrActivated(*top)) {
            top->Deactivate(false);
        }
    }
    WindowOpenedEvent.Invoke(*this, WindowOpenEventArgs{handle});
}

// Moves the entry with its subscriptions, so nothing is subscribed twice and no opened event is
// raised. For A, B, C and index 0 the list becomes B, C, A, and with overlap C is the one switched
// off.
void WindowManagerBase::BringToTop(std::size_t index, bool overlap) {
    OpenedWindow entry = std::move(openedWindows_[index]);
    openedWindows_.erase(openedWindows_.begin() + static_cast<std::ptrdiff_t>(index));
    const engine::Handle<Window> previousTop =
        openedWindows_.empty() ? engine::Handle<Window>() : openedWindows_.back().window;
    const engine::Handle<Window> handle = entry.window;
    openedWindows_.push_back(std::move(entry));
    Restack();

    Window* window = handle.Get();
    if (window != nullptr && IsInactiveOrDeactivated(*window)) {
        window->Activate(false);
    }
    if (overlap) {
        if (Window* top = previousTop.Get(); top != nullptr && IsActiveOrActivated(*top)) {
            top->Deactivate(false);
        }
    }
}

// The handle is taken by value, so it stays usable after the erase below drops the entry with the
// subscription that passed it. A window no longer in the list is ignored.
void WindowManagerBase::OnWindowClose(engine::Handle<Window> handle, IWindow& window,
                                      const WindowResultEventArgs& args) {
    const int index = FindOpened(handle);
    if (index < 0) return;
    // The neighbour and the copy flag are read before the erase, which shifts the indices.
    const engine::Handle<Window> below =
        index > 0 ? openedWindows_[static_cast<std::size_t>(index) - 1].window : engine::Handle<Window>();
    const bool isCopy = openedWindows_[static_cast<std::size_t>(index)].isCopy;
    openedWindows_.erase(openedWindows_.begin() + index);

    if (isCopy) {
        DestroyCopyWhenInactive(handle, window);
    }
    if (Window* lower = below.Get(); lower != nullptr && IsInactiveOrDeactivated(*lower)) {
        lower->Activate(false);
    }
    // Cleared before the event and the waiting list are served; otherwise IsBlocked and
    // OpenDelayedWindows would still hold everything back.
    isUnique_ = false;
    Restack();
    WindowClosedEvent.Invoke(*this, WindowCloseEventArgs{window.WindowId(), args.Data});
    OpenDelayedWindows();
}

// Takes the same path as a close, so the list, the unique block and the waiting windows are
// brought up to date here too.
void WindowManagerBase::OnWindowDestroyed(engine::Handle<Window> handle, IWindow& window,
                                          const WindowResultEventArgs& args) {
    engine::log::Warning("Window " + window.WindowId() + " was destroyed outside of Close() method.");
    OnWindowClose(std::move(handle), window, args);
}

// CloseWindowEvent comes before the window deactivates, so a copy that is still on is kept until
// it reports Inactive and its transition can play. One already in ToInactive is destroyed at once.
void WindowManagerBase::DestroyCopyWhenInactive(const engine::Handle<Window>& handle, IWindow& window) {
    Window* copy = handle.Get();
    if (copy == nullptr) return;
    if (IsInactiveOrDeactivated(window)) {
        copy->Destroy();
        return;
    }
    CopyAwaitingDestroy awaiting;
    awaiting.window = handle;
    awaiting.onStateChanged = window.ActivatableStateChangedEvent().Subscribe(
        [this, handle](IActivatable&, const ActivatableStateChangedEventArgs& change) {
            if (change.CurrentState != ActivatableState::Inactive) return;
            if (Window* inactive = handle.Get()) inactive->Destroy();
            // Comes last because it may drop the record of the very subscription that is running.
            std::erase_if(copiesAwaitingDestroy_, [](const CopyAwaitingDestroy& c) { return !c.window.Alive(); });
        });
    copiesAwaitingDestroy_.push_back(std::move(awaiting));
}

void WindowManagerBase::OpenDelayedWindows() {
    // Opening a window runs code that can add, open or remove waiting records, so the loop walks a
    // copy and finds each record again by its sequence number.
    const std::vector<DelayedWindow> snapshot = delayedWindows_;
    for (const DelayedWindow& record : snapshot) {
        // Tested anew for each record, since the one before may have opened. With nothing open, a
        // unique window first in line opens and holds back the rest; a plain one first in line
        // holds back a unique one.
        if (isUnique_ || (record.IsUnique && !openedWindows_.empty())) continue;
        const auto still = std::find_if(delayedWindows_.begin(), delayedWindows_.end(),
                                        [&](const DelayedWindow& d) { return d.sequence_ == record.sequence_; });
        if (still == delayedWindows_.end()) continue;
        // Removed before the window is tested, so records of dead windows leave the list as well.
        delayedWindows_.erase(still);
        Window* window = record.Window.Get();
        if (window == nullptr) continue;
        window->SetActive(true);
        DoApplyWindow(record.Window, record.IsUnique, record.Overlap, record.isCopy);
    }
}

// Forgets the windows without closing them. With the helper handle reset, the next ShowWindow
// makes a new helper.
void WindowManagerBase::OnSceneUnloaded() {
    delayedWindows_.clear();
    openedWindows_.clear();
    copiesAwaitingDestroy_.clear();
    sceneHelperConnection_.Disconnect();
    sceneHelper_.Reset();
}

void WindowManagerBase::Restack() {
    const int start = StartCanvasSortingOrder();
    const int step = StepCanvasSortingOrder();
    int position = 0;
    for (const OpenedWindow& entry : openedWindows_) {
        if (Window* window = entry.window.Get(); window != nullptr && !window->HasOwnCanvas()) {
            window->Canvas().sortingOrder = start + position * step;
        }
        // Windows with their own canvas, or no longer alive, still use up a position. With start
        // 100 and step 10, if the second of three has its own canvas, the others get 100 and 120.
        ++position;
    }
}

int WindowManagerBase::FindOpened(const engine::Handle<Window>& window) const {
    for (std::size_t i = 0; i < openedWindows_.size(); ++i) {
        if (openedWindows_[i].window == window) return static_cast<int>(i);
    }
    return -1;
}

int WindowManagerBase::FindDelayed(const engine::Handle<Window>& window) const {
    for (std::size_t i = 0; i < delayedWindows_.size(); ++i) {
        if (delayedWindows_[i].Window == window) return static_cast<int>(i);
    }
    return -1;
}

// Prefers the active scene, which may differ from the manager's own; null means the manager is in
// no scene, and ShowWindow then logs an error.
engine::Scene* WindowManagerBase::SceneForCopies() const {
    engine::Scene* own = GetScene();
    if (own == nullptr) return nullptr;
    if (engine::Scene* active = own->GetEngine().Scenes().ActiveScene()) return active;
    return own;
}

}  // namespace game::window_module
