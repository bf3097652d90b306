#pragma once

#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputTranslator.h"

namespace engine {
class IClock;
}

namespace app {

// Turns the window's mouse, touch and key events into the game's input
// system (which start-up made; its pointer changes reach the field's
// gestures and, through CanvasPointerRouting, the UI canvases).
class PlayerInput {
public:
    PlayerInput(engine::input::InputSystem& input, const engine::IClock& clock);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    // Takes one window event (the front end's event hook calls it).
    void Handle(const SDL_Event& event);

private:
    engine::input::SdlInputTranslator translator_;
    const engine::IClock& clock_;
};

}  // namespace app
