#pragma once

#include "engine/input/InputActionSet.h"
#include "engine/input/InputSystem.h"
#include "foundation/gestures/PointerInput.h"

#include <string>
#include <vector>

namespace game {

// The composite binding that reads one pointer as a PointerInput, registered
// with the input system under the name "PointerInput".
class PointerInputComposite {
public:
    static constexpr const char* Name = "PointerInput";

    // The parts, in order: contact, position, tilt, radius, pressure, twist, inputId.
    static const std::vector<std::string>& Parts();
    // Makes the composite known to the input system's action sets.
    static void Register(engine::input::InputSystem& system);
    // Reads the composite's parts for the pointer of a notification.
    static PointerInput ReadValue(const engine::input::InputActionContext& context);
};

}  // namespace game
