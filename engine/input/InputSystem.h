#pragma once

#include "engine/input/KeyEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/signal/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

// The game's input hub. The platform layer (the SDL translator, a test, a
// headless script) submits pointer and key events; action sets and game code
// listen. Events are delivered at once, on the caller's thread, which is the
// main thread between frames.
class InputSystem {
public:
    InputSystem() = default;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Hands one pointer change to every listener.
    void Submit(const PointerEvent& event);
    // Hands one key change to every listener; a press of the back key also
    // raises BackPressed.
    void Submit(const KeyEvent& event);

    // Makes a composite binding kind known to action sets, with the names of its parts.
    void RegisterComposite(std::string name, std::vector<std::string> parts);
    // The part names of a registered composite, or null when it is unknown.
    const std::vector<std::string>* CompositeParts(std::string_view name) const;

    Event<const PointerEvent&> PointerChanged;
    Event<const KeyEvent&> KeyChanged;
    // The phone's back key (Escape on the desktop), with the event time.
    Event<double> BackPressed;

private:
    struct Composite {
        std::string name;
        std::vector<std::string> parts;
    };
    std::vector<Composite> composites_;
};

}  // namespace engine::input
