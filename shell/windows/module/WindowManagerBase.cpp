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

void WindowManagerBase::RegisterCreatedWindow(Window& window) {
    const std::string id = window.WindowId();
    if (_createdWindowsMap.contains(id)) {
        throw std::logic_error("Two scene windows share the window id \"" + id + "\"");
    }
    _createdWindowsMap.emplace(id, window.GetHandle<Window>());
}

bool WindowManagerBase::RegisterWindow(WindowTemplate windowTemplate, bool overrideExisting) {
    if (!windowTemplate.create) {
        throw std::logic_error("The window template \"" + windowTemplate.windowId + "\" cannot make a copy");
    }
    const std::string id = windowTemplate.windowId;
    const auto found = _windowsMap.find(id);
    if (found != _windowsMap.end()) {
        if (!overrideExisting) {
            return false;
        }
        CloseAll({WindowQuery(id)});
        _windowsMap.insert_or_assign(id, std::move(windowTemplate));
        return true;
    }
    _windowsMap.emplace(id, std::move(windowTemplate));
    return true;
}

bool WindowManagerBase::UnregisterWindow(const std::string& windowId) { return _windowsMap.erase(windowId) > 0; }

engine::Handle<Window> WindowManagerBase::ShowWindow(const std::string& windowId, std::vector<std::any> args,
                                                     bool isUnique, bool overlap) {
    const auto found = _windowsMap.find(windowId);
    if (found == _windowsMap.end()) {
        engine::log::Error("Window with Id " + windowId + " isn't registered in Manager.");
        return {};
    }
    if (!_sceneHelper.Alive()) {
        engine::Scene* scene = SceneForCopies();
        if (scene == nullptr) {
            engine::log::Error("Window " + windowId + " cannot be copied: the window manager is in no scene.");
            return {};
        }
        auto& helper = scene->Create<WindowManagerLocalSceneHelper>();
        _sceneHelper = helper.GetHandle<WindowManagerLocalSceneHelper>();
        _sceneHelperConnection = helper.DestroyEvent.Subscribe([this] { OnSceneUnloaded(); });
    }
    Window& copy = found->second.create(*_sceneHelper->GetScene());
    copy.SetName(windowId);
    copy.SetLocalPosition({});
    copy.SetLocalRotation(0.0f);
    const engine::Handle<Window> handle = copy.GetHandle<Window>();
    InitWindow(copy, args);
    if (IsBlocked(isUnique)) {
        copy.SetActive(false);
        Delay(handle, isUnique, overlap, true);
    } else {
        DoApplyWindow(handle, isUnique, overlap, true);
    }
    return handle;
}

engine::Handle<Window> WindowManagerBase::ShowCreatedWindow(const std::string& windowId, bool isUnique, bool overlap) {
    const auto found = _createdWindowsMap.find(windowId);
    if (found == _createdWindowsMap.end() || !found->second.Alive()) {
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

int WindowManagerBase::CloseAll(const std::vector<WindowQuery>& args) {
    const std::vector<engine::Handle<Window>> windows = GetWindows(args);
    for (const engine::Handle<Window>& handle : windows) {
        if (Window* window = handle.Get()) {
            window->Close(true);
        }
    }
    return static_cast<int>(windows.size());
}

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

std::vector<std::string> WindowManagerBase::CreatedWindowIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, window] : _createdWindowsMap) {
        if (window.Alive()) ids.push_back(id);
    }
    return ids;
}

std::vector<engine::Handle<Window>> WindowManagerBase::OpenedWindows() const {
    std::vector<engine::Handle<Window>> windows;
    for (const OpenedWindow& entry : _openedWindows) {
        if (entry.window.Alive()) windows.push_back(entry.window);
    }
    return windows;
}

std::vector<engine::Handle<Window>> WindowManagerBase::DelayedWindows() const {
    std::vector<engine::Handle<Window>> windows;
    for (const DelayedWindow& record : _delayedWindows) {
        if (record.Window.Alive()) windows.push_back(record.Window);
    }
    return windows;
}

void WindowManagerBase::OnDestroy() {
    _openedWindows.clear();
    _delayedWindows.clear();
    _copiesAwaitingDestroy.clear();
    _sceneHelperConnection.Disconnect();
    _sceneHelper.Reset();
}

bool WindowManagerBase::IsBlocked(bool isUnique) const { return _isUnique || (isUnique && !_openedWindows.empty()); }

void WindowManagerBase::Delay(const engine::Handle<Window>& window, bool isUnique, bool overlap, bool isCopy) {
    DelayedWindow record;
    record._sequence = _nextDelaySequence++;
    record.Window = window;
    record.IsUnique = isUnique;
    record.Overlap = overlap;
    record.isCopy = isCopy;
    const auto position = std::upper_bound(
        _delayedWindows.begin(), _delayedWindows.end(), record,
        [](const DelayedWindow& a, const DelayedWindow& b) { return a.ComesBefore(b); });
    _delayedWindows.insert(position, std::move(record));
}

void WindowManagerBase::DoApplyWindow(const engine::Handle<Window>& handle, bool isUnique, bool overlap,
                                      bool isCopy) {
    Window* window = handle.Get();
    if (window == nullptr) return;
    _isUnique = isUnique;

    OpenedWindow entry;
    entry.window = handle;
    entry.isCopy = isCopy;
    entry.onClose = window->CloseWindowEvent().Subscribe(
        [this, handle](IWindow& sender, const WindowResultEventArgs& args) { OnWindowClose(handle, sender, args); });
    entry.onDestroy = window->DestroyWindowEvent().Subscribe(
        [this, handle](IWindow& sender, const WindowResultEventArgs& args) {
            OnWindowDestroyed(handle, sender, args);
        });
    window->ResetClosed();

    const engine::Handle<Window> previousTop =
        _openedWindows.empty() ? engine::Handle<Window>() : _openedWindows.back().window;
    _openedWindows.push_back(std::move(entry));
    Restack();

    if (window->GetActivatableState() == ActivatableState::Active) {
        engine::log::Error("Window must be inactive in initial time.");
    } else if (IsInactiveOrDeactivated(*window)) {
        window->Activate(false);
    }
    if (overlap) {
        if (Window* top = previousTop.Get(); top != nullptr && IsActiveOrActivated(*top)) {
            top->Deactivate(false);
        }
    }
    WindowOpenedEvent.Invoke(*this, WindowOpenEventArgs{handle});
}

void WindowManagerBase::BringToTop(std::size_t index, bool overlap) {
    OpenedWindow entry = std::move(_openedWindows[index]);
    _openedWindows.erase(_openedWindows.begin() + static_cast<std::ptrdiff_t>(index));
    const engine::Handle<Window> previousTop =
        _openedWindows.empty() ? engine::Handle<Window>() : _openedWindows.back().window;
    const engine::Handle<Window> handle = entry.window;
    _openedWindows.push_back(std::move(entry));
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

void WindowManagerBase::OnWindowClose(engine::Handle<Window> handle, IWindow& window,
                                      const WindowResultEventArgs& args) {
    const int index = FindOpened(handle);
    if (index < 0) return;
    const engine::Handle<Window> below =
        index > 0 ? _openedWindows[static_cast<std::size_t>(index) - 1].window : engine::Handle<Window>();
    const bool isCopy = _openedWindows[static_cast<std::size_t>(index)].isCopy;
    _openedWindows.erase(_openedWindows.begin() + index);

    if (isCopy) {
        DestroyCopyWhenInactive(handle, window);
    }
    if (Window* lower = below.Get(); lower != nullptr && IsInactiveOrDeactivated(*lower)) {
        lower->Activate(false);
    }
    _isUnique = false;
    Restack();
    WindowClosedEvent.Invoke(*this, WindowCloseEventArgs{window.WindowId(), args.Data});
    OpenDelayedWindows();
}

void WindowManagerBase::OnWindowDestroyed(engine::Handle<Window> handle, IWindow& window,
                                          const WindowResultEventArgs& args) {
    engine::log::Warning("Window " + window.WindowId() + " was destroyed outside of Close() method.");
    OnWindowClose(std::move(handle), window, args);
}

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
            std::erase_if(_copiesAwaitingDestroy, [](const CopyAwaitingDestroy& c) { return !c.window.Alive(); });
        });
    _copiesAwaitingDestroy.push_back(std::move(awaiting));
}

void WindowManagerBase::OpenDelayedWindows() {
    const std::vector<DelayedWindow> snapshot = _delayedWindows;
    for (const DelayedWindow& record : snapshot) {
        if (_isUnique || (record.IsUnique && !_openedWindows.empty())) continue;
        const auto still = std::find_if(_delayedWindows.begin(), _delayedWindows.end(),
                                        [&](const DelayedWindow& d) { return d._sequence == record._sequence; });
        if (still == _delayedWindows.end()) continue;
        _delayedWindows.erase(still);
        Window* window = record.Window.Get();
        if (window == nullptr) continue;
        window->SetActive(true);
        DoApplyWindow(record.Window, record.IsUnique, record.Overlap, record.isCopy);
    }
}

void WindowManagerBase::OnSceneUnloaded() {
    _delayedWindows.clear();
    _openedWindows.clear();
    _copiesAwaitingDestroy.clear();
    _sceneHelperConnection.Disconnect();
    _sceneHelper.Reset();
}

void WindowManagerBase::Restack() {
    const int start = StartCanvasSortingOrder();
    const int step = StepCanvasSortingOrder();
    int position = 0;
    for (const OpenedWindow& entry : _openedWindows) {
        if (Window* window = entry.window.Get(); window != nullptr && !window->HasOwnCanvas()) {
            window->Canvas().sortingOrder = start + position * step;
        }
        ++position;
    }
}

int WindowManagerBase::FindOpened(const engine::Handle<Window>& window) const {
    for (std::size_t i = 0; i < _openedWindows.size(); ++i) {
        if (_openedWindows[i].window == window) return static_cast<int>(i);
    }
    return -1;
}

int WindowManagerBase::FindDelayed(const engine::Handle<Window>& window) const {
    for (std::size_t i = 0; i < _delayedWindows.size(); ++i) {
        if (_delayedWindows[i].Window == window) return static_cast<int>(i);
    }
    return -1;
}

engine::Scene* WindowManagerBase::SceneForCopies() const {
    engine::Scene* own = GetScene();
    if (own == nullptr) return nullptr;
    if (engine::Scene* active = own->GetEngine().Scenes().ActiveScene()) return active;
    return own;
}

}  // namespace game::window_module
