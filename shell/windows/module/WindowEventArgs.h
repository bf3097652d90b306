#pragma once

#include <any>
#include <string>

#include "engine/core/Handle.h"

namespace game::window_module {

class Window;

// What a window hands on when it closes or is destroyed: its result, empty
// when it has none.
struct WindowResultEventArgs {
    std::any Data;
};

// The window a manager has just opened.
struct WindowOpenEventArgs {
    engine::Handle<::game::window_module::Window> Window;
};

// The id and the result of a window a manager has just closed.
struct WindowCloseEventArgs {
    std::string WindowId;
    std::any Result;
};

}  // namespace game::window_module
