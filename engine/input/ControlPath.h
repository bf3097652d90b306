#pragma once

#include "engine/input/PointerEvent.h"

#include <optional>
#include <string_view>

namespace engine::input {

// The readings a pointer offers to bindings.
enum class PointerControl { Device, Contact, Position, Tilt, Pressure, Radius, Twist, TouchId };

// A parsed control path such as "<Mouse>/leftButton", "<Pen>/tip" or
// "<Touchscreen>/touch3/position". A bare device ("<Touchscreen>") names the
// whole device, as control schemes do.
struct ControlPath {
    PointerDevice device = PointerDevice::Mouse;
    int touchIndex = -1;  // the touch slot a touch control reads; -1 for none
    PointerControl control = PointerControl::Device;
};

// Parses a control path; nothing when the text names no known device or control.
std::optional<ControlPath> ParseControlPath(std::string_view text);

// True when the path reads the pointer that produced the event.
bool Reads(const ControlPath& path, const PointerEvent& event);

}  // namespace engine::input
