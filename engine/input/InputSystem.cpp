/*
 * Passes pointer and key events straight to their listeners and keeps the list of composite kinds,
 * unique by name, that action sets look up.
 */
#include "engine/input/InputSystem.h"

#include <utility>

namespace engine::input {

void InputSystem::Submit(const PointerEvent& event) { PointerChanged.Invoke(event); }

void InputSystem::Submit(const KeyEvent& event) {
    KeyChanged.Invoke(event);
    // Repeats are left out, so holding the key down raises this once.
    if (event.key == Key::Back && event.pressed && !event.repeat) BackPressed.Invoke(event.time);
}

void InputSystem::RegisterComposite(std::string name, std::vector<std::string> parts) {
    for (Composite& composite : composites_) {
        if (composite.name == name) {
            composite.parts = std::move(parts);
            return;
        }
    }
    composites_.push_back({std::move(name), std::move(parts)});
}

// The pointer leads into the list itself, so a later registration may invalidate it.
const std::vector<std::string>* InputSystem::CompositeParts(std::string_view name) const {
    for (const Composite& composite : composites_) {
        if (composite.name == name) return &composite.parts;
    }
    return nullptr;
}

}  // namespace engine::input
