#pragma once

#include "engine/core/Vec2.h"

namespace game {

// The UI rectangle a notch client lays out: its anchors and its size delta
// (the size beyond what the anchors span), in canvas units.
class INotchRect {
public:
    virtual ~INotchRect() = default;
    virtual void SetAnchors(engine::Vec2 anchorMin, engine::Vec2 anchorMax) = 0;
    virtual engine::Vec2 SizeDelta() const = 0;
    virtual void SetSizeDelta(engine::Vec2 sizeDelta) = 0;
};

}  // namespace game
