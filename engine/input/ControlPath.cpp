/*
 * Turns the text of a control path into a device, an optional touch slot and a control, and tests
 * whether such a path applies to a pointer event. Parsing goes from left to right: the device in
 * angle brackets selects a table of control names, and the rest must match a name in it exactly,
 * case included. Text that does not fit gives nullopt, so a caller never sees a half-filled path.
 */
#include "engine/input/ControlPath.h"

#include <array>
#include <charconv>
#include <string_view>

namespace engine::input {
namespace {

struct NamedControl {
    std::string_view name;
    PointerControl control;
};

// Two names may stand for the same control: here both "leftButton" and "press" read Contact.
constexpr std::array kMouseControls{NamedControl{"leftButton", PointerControl::Contact},
                                    NamedControl{"press", PointerControl::Contact},
                                    NamedControl{"position", PointerControl::Position}};
constexpr std::array kPenControls{
    NamedControl{"tip", PointerControl::Contact},       NamedControl{"press", PointerControl::Contact},
    NamedControl{"position", PointerControl::Position}, NamedControl{"tilt", PointerControl::Tilt},
    NamedControl{"pressure", PointerControl::Pressure}, NamedControl{"twist", PointerControl::Twist}};
constexpr std::array kTouchControls{
    NamedControl{"press", PointerControl::Contact}, NamedControl{"position", PointerControl::Position},
    NamedControl{"radius", PointerControl::Radius}, NamedControl{"pressure", PointerControl::Pressure},
    NamedControl{"touchId", PointerControl::TouchId}};

template <std::size_t N>
std::optional<PointerControl> Find(const std::array<NamedControl, N>& controls, std::string_view name) {
    for (const NamedControl& named : controls) {
        if (named.name == name) return named.control;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ControlPath> ParseControlPath(std::string_view text) {
    if (text.empty() || text.front() != '<') return std::nullopt;
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    // For "<Pen>/tip" close is 4, so the device is the 3 characters from index 1 and rest is
    // "/tip".
    const std::string_view device = text.substr(1, close - 1);
    std::string_view rest = text.substr(close + 1);

    ControlPath path;
    if (device == "Mouse") {
        path.device = PointerDevice::Mouse;
    } else if (device == "Pen") {
        path.device = PointerDevice::Pen;
    } else if (device == "Touchscreen") {
        path.device = PointerDevice::Touch;
    } else {
        return std::nullopt;
    }
    // A bare device keeps the defaults: control Device and touch slot -1.
    if (rest.empty()) return path;
    if (rest.front() != '/') return std::nullopt;
    rest.remove_prefix(1);

    std::optional<PointerControl> control;
    switch (path.device) {
        case PointerDevice::Mouse:
            control = Find(kMouseControls, rest);
            break;
        case PointerDevice::Pen:
            control = Find(kPenControls, rest);
            break;
        case PointerDevice::Touch: {
            constexpr std::string_view prefix = "touch";
            if (!rest.starts_with(prefix)) return std::nullopt;
            rest.remove_prefix(prefix.size());
            const std::size_t slash = rest.find('/');
            // A slot number is required, so "touch/position" is refused, as is "touch3" without a
            // control.
            if (slash == std::string_view::npos || slash == 0) return std::nullopt;
            int index = -1;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + slash, index);
            // from_chars stops at the first character that is no digit, so the end check refuses
            // "touch3x/position". It does accept a minus sign, hence the test for negative
            // numbers. "touch3/position" gives slot 3 and looks up "position".
            if (error != std::errc{} || end != rest.data() + slash || index < 0 || index >= MaxTouches) {
                return std::nullopt;
            }
            path.touchIndex = index;
            control = Find(kTouchControls, rest.substr(slash + 1));
            break;
        }
    }
    if (!control) return std::nullopt;
    path.control = *control;
    return path;
}

bool Reads(const ControlPath& path, const PointerEvent& event) {
    if (path.device != event.device) return false;
    // A touch path without a slot, such as "<Touchscreen>", falls through and matches each touch.
    if (path.device == PointerDevice::Touch && path.touchIndex >= 0) return path.touchIndex == event.touchIndex;
    return true;
}

}  // namespace engine::input
