#pragma once

#include "engine/core/Vec2.h"

namespace game {

// A rectangle of the world, in world units: the part of the camera's view a
// room lays its grid out in. The grid is centred on `position`.
struct FieldRect {
    engine::Vec2 position{};
    engine::Vec2 size{};

    float Width() const { return size.x; }
    float Height() const { return size.y; }
    // The same rectangle moved by an offset.
    FieldRect Offset(engine::Vec2 by) const { return {position + by, size}; }
};

}  // namespace game
