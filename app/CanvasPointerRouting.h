#pragma once

#include "engine/input/InputSystem.h"
#include "engine/signal/Connection.h"

#include <array>

namespace engine::di {
class Container;
}

namespace app {

// Hands every pointer change of the game's input system on to the UI
// canvases too, so that one pointer presses buttons and drags dolls alike.
// The input system and the canvases count screen points the same way
// (origin at the top-left, y downwards). The canvases are those the project
// container holds when the pointer changes: a run without a front end has
// none, and the pointer then reaches the field alone.
class CanvasPointerRouting {
public:
    CanvasPointerRouting(engine::input::InputSystem& input, engine::di::Container& project);
    CanvasPointerRouting(const CanvasPointerRouting&) = delete;
    CanvasPointerRouting& operator=(const CanvasPointerRouting&) = delete;

private:
    void Route(const engine::input::PointerEvent& event);

    engine::di::Container& project_;
    // Which pointers are pressed: the mouse first, then each touch.
    std::array<bool, engine::input::MaxTouches + 1> down_{};
    engine::Connection connection_;
};

}  // namespace app
