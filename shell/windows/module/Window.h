#pragma once

#include "engine/core/Object.h"
#include "shell/windows/module/IWindow.h"

namespace game::window_module {

// A window as a scene object. The window manager keeps such windows as scene
// windows or as templates it copies; concrete windows decide how they switch
// on and off.
class Window : public engine::Object, public IWindow {
public:
    using engine::Object::Object;

    // The window's canvas; it sits on the window's own object.
    WindowCanvas& Canvas() final { return canvas_; }
    const WindowCanvas& Canvas() const { return canvas_; }
    // True for the full-screen windows under which the main screen hides.
    virtual bool IsUnderlayWindow() const { return false; }

private:
    WindowCanvas canvas_;
};

}  // namespace game::window_module
