#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "shell/windows/module/IWindow.h"
#include "shell/windows/module/Window.h"
#include "shell/windows/module/WindowManagerLocalSceneHelper.h"
#include "shell/windows/module/WindowQuery.h"

namespace engine {
class Scene;
}

namespace game::window_module {

// A window the manager can open as a copy: its id and how to make a copy of
// it in a scene.
struct WindowTemplate {
    std::string windowId;
    std::function<Window&(engine::Scene&)> create;
};

// Opens windows, either as copies of registered templates or as windows that
// already sit in the scene, stacks the open ones with increasing canvas
// sorting orders, lets unique windows wait until the screen is free, switches
// the window below back on when the top one closes, and reports every open
// and close.
//
// A window is open at most once: showing an open window again brings it to
// the top. The sorting orders always follow the stack, bottom to top, so no
// two windows the manager places share an order.
class WindowManagerBase : public engine::Object {
public:
    using OpenedEvent = engine::Event<WindowManagerBase&, const WindowOpenEventArgs&>;
    using ClosedEvent = engine::Event<WindowManagerBase&, const WindowCloseEventArgs&>;

    explicit WindowManagerBase(std::string name = "WindowManager");
    ~WindowManagerBase() override;

    // Makes a window of the scene known by its id. Two windows with one id
    // are a programming error (std::logic_error).
    void RegisterCreatedWindow(Window& window);

    // Adds a template; an id already registered is refused unless
    // overrideExisting, which first closes every window with that id.
    virtual bool RegisterWindow(WindowTemplate windowTemplate, bool overrideExisting);
    // Removes a template; copies that are open stay open.
    virtual bool UnregisterWindow(const std::string& windowId);

    // Opens a copy of a registered template and answers it (empty, with a
    // logged error, when the id is not registered).
    virtual engine::Handle<Window> ShowWindow(const std::string& windowId, std::vector<std::any> args, bool isUnique,
                                              bool overlap);
    // Opens a window of the scene and answers it (empty, with a logged
    // error, when the id is unknown). The caller prepares the window itself.
    engine::Handle<Window> ShowCreatedWindow(const std::string& windowId, bool isUnique, bool overlap);

    // Asks every window that matches the queries (every open and waiting
    // window when there are none) to close at once; answers how many matched.
    virtual int CloseAll(const std::vector<WindowQuery>& args = {});
    // The first window that matches, or an empty handle.
    virtual engine::Handle<Window> GetWindow(const WindowQuery& arg) const;
    // The open windows (bottom to top) then the waiting ones that match any
    // of the queries, each once; every one of them when there are no queries.
    virtual std::vector<engine::Handle<Window>> GetWindows(const std::vector<WindowQuery>& args = {}) const;

    // The open windows, bottom to top.
    std::vector<engine::Handle<Window>> OpenedWindows() const;
    // True when an opened window is active; it allocates nothing (the popup
    // queue asks every frame).
    bool AnyOpenedWindowActive() const;
    // The ids of the scene's windows that registered themselves, in id order.
    std::vector<std::string> CreatedWindowIds() const;
    // The windows waiting to be opened, in the order they will open.
    std::vector<engine::Handle<Window>> DelayedWindows() const;

    // The sorting order of the lowest open window and the step per window.
    virtual int StartCanvasSortingOrder() const { return startCanvasSortingOrder_; }
    virtual int StepCanvasSortingOrder() const { return stepCanvasSortingOrder_; }
    // Sets the two values the base manager answers.
    void SetCanvasSortingOrders(int start, int step) {
        startCanvasSortingOrder_ = start;
        stepCanvasSortingOrder_ = step;
    }

    // Raised after a window was opened.
    OpenedEvent WindowOpenedEvent;
    // Raised after a window was closed.
    ClosedEvent WindowClosedEvent;

protected:
    // Hands a new copy its arguments.
    virtual void InitWindow(IWindow& window, const std::vector<std::any>& args);

    void OnDestroy() override;

private:
    struct OpenedWindow {
        engine::Handle<Window> window;
        bool isCopy = false;
        engine::Connection onClose;
        engine::Connection onDestroy;
    };

    // A window waiting to be opened. Unique ones come first, then the order
    // of arrival: records never tie, so none is lost.
    struct DelayedWindow {
        std::uint64_t sequence_ = 0;
        engine::Handle<::game::window_module::Window> Window;
        bool IsUnique = false;
        bool Overlap = false;
        bool isCopy = false;
        bool ComesBefore(const DelayedWindow& other) const {
            if (IsUnique != other.IsUnique) return IsUnique;
            return sequence_ < other.sequence_;
        }
    };

    struct CopyAwaitingDestroy {
        engine::Handle<Window> window;
        engine::Connection onStateChanged;
    };

    bool IsBlocked(bool isUnique) const;
    void Delay(const engine::Handle<Window>& window, bool isUnique, bool overlap, bool isCopy);
    void DoApplyWindow(const engine::Handle<Window>& window, bool isUnique, bool overlap, bool isCopy);
    void BringToTop(std::size_t index, bool overlap);
    void OnWindowClose(engine::Handle<Window> handle, IWindow& window, const WindowResultEventArgs& args);
    void OnWindowDestroyed(engine::Handle<Window> handle, IWindow& window, const WindowResultEventArgs& args);
    void DestroyCopyWhenInactive(const engine::Handle<Window>& handle, IWindow& window);
    void OpenDelayedWindows();
    void OnSceneUnloaded();
    void Restack();
    int FindOpened(const engine::Handle<Window>& window) const;
    int FindDelayed(const engine::Handle<Window>& window) const;
    engine::Scene* SceneForCopies() const;

    std::map<std::string, WindowTemplate> windowsMap_;
    std::map<std::string, engine::Handle<Window>> createdWindowsMap_;
    std::vector<OpenedWindow> openedWindows_;
    std::vector<DelayedWindow> delayedWindows_;
    std::vector<CopyAwaitingDestroy> copiesAwaitingDestroy_;
    bool isUnique_ = false;
    std::uint64_t nextDelaySequence_ = 0;
    engine::Handle<WindowManagerLocalSceneHelper> sceneHelper_;
    engine::Connection sceneHelperConnection_;
    int startCanvasSortingOrder_ = 0;
    int stepCanvasSortingOrder_ = 1;
};

}  // namespace game::window_module
