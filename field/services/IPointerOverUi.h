#pragma once

#include "engine/core/Vec2.h"

namespace game {

// Whether a screen point (pixels, origin at the top-left, y downwards) is over the
// interface, where field gestures do not start.
class IPointerOverUi {
public:
    virtual ~IPointerOverUi() = default;
    virtual bool IsPointerOverUi(engine::Vec2 screenPoint) = 0;
};

}  // namespace game
