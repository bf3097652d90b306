#pragma once

#include "engine/core/Vec2.h"

#include <cstdint>
#include <variant>

namespace engine::physics {

// Bits naming the layers a collider is on; a query names the layers it sees.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = 0xFFFF'FFFFu;

// An axis-aligned box of a given size whose centre sits at `offset` from the
// position it is placed at.
struct BoxShape {
    Vec2 size;
    Vec2 offset;
};

// A circle whose centre sits at `offset` from the position it is placed at.
struct CircleShape {
    float radius = 0.0f;
    Vec2 offset;
};

using Shape = std::variant<BoxShape, CircleShape>;

}  // namespace engine::physics
