#pragma once

#include "engine/core/Vec2.h"

#include <optional>

namespace game {

// One pointer's state at one pointer action. Tilt, pressure, radius and twist
// are carried when the device reports them; the game does not use them.
struct PointerInput {
    bool Contact = false;
    int InputId = 0;
    engine::Vec2 Position{};
    std::optional<engine::Vec2> Tilt;
    std::optional<float> Pressure;
    std::optional<engine::Vec2> Radius;
    std::optional<float> Twist;
};

}  // namespace game
