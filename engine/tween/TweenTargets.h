#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

// What an object offers so that colour, fade, fill and anchored-position
// tweens can drive it. UI classes implement these next to deriving from Object.
namespace engine {

// Something drawn in a colour: images, labels, sprites.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

// Something filled from 0 (empty) to 1 (full): progress bars, countdown rings.
class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

// A UI rectangle placed relative to its anchors.
class IAnchoredPositionTarget {
public:
    virtual ~IAnchoredPositionTarget() = default;
    virtual Vec2 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 position) = 0;
};

}  // namespace engine
