#pragma once

namespace game::window_module {

// What the window framework sets on a window's canvas: the order in which the
// front end draws the open windows, higher on top.
struct WindowCanvas {
    int sortingOrder = 0;
};

}  // namespace game::window_module
