#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/signal/Event.h"
#include "shell/windows/module/IActivatable.h"
#include "shell/windows/module/WindowCanvas.h"
#include "shell/windows/module/WindowEventArgs.h"

namespace game::window_module {

// The contract of a window: an activatable with an id, a canvas, a way to
// close itself and the events a window manager listens to.
class IWindow : public IActivatable {
public:
    using ResultEvent = engine::Event<IWindow&, const WindowResultEventArgs&>;

    // Forgets that the window was closed, so that it can be closed again.
    virtual void ResetClosed() = 0;
    // The text key of the window.
    virtual std::string WindowId() const = 0;
    // True when the window sets its own canvas sorting order.
    virtual bool HasOwnCanvas() const = 0;
    // The canvas the window is drawn on.
    virtual WindowCanvas& Canvas() = 0;
    // Closes the window; false when there was nothing to close.
    virtual bool Close(bool immediately) = 0;
    // Hands a window copy the arguments it was opened with.
    virtual void SetArgs(const std::vector<std::any>& args) = 0;
    // Raised by Close, before the window deactivates.
    virtual ResultEvent& CloseWindowEvent() = 0;
    // Raised when the window object is destroyed.
    virtual ResultEvent& DestroyWindowEvent() = 0;
};

}  // namespace game::window_module
