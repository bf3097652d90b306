#pragma once

#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/signal/Connection.h"

#include <memory>

namespace engine {
class Engine;
class IClock;
}

namespace app {

class FrontEnd;

// Turns the window's mouse, touch and key events into the game's input:
// pointer changes go to the input system (for the field's gestures) and to
// the UI canvases (for buttons and scroll views).
class PlayerInput {
public:
    PlayerInput(engine::Engine& engine, FrontEnd& frontEnd, const engine::IClock& clock);
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    engine::input::InputSystem& Input() { return *input_; }
    // Takes one window event (the front end's event hook calls it).
    void Handle(const SDL_Event& event);

private:
    std::shared_ptr<engine::input::InputSystem> input_;
    engine::input::SdlInputTranslator translator_;
    const engine::IClock& clock_;
    engine::Connection toCanvases_;
};

}  // namespace app
