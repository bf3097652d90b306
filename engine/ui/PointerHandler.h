#pragma once

#include "engine/core/Vec2.h"

namespace engine::ui {

// One pointer (a finger, the mouse) as the canvas system reports it to the
// element under it. Positions are canvas pixels, y downwards.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // movement since the last report
};

// What a UI element does with pointers. A press goes to the nearest element
// at or above the hit that handles pointers; a click follows when the
// pointer is released over that element without having started a drag. A
// drag goes to the nearest element that handles drags (a scroll view, a
// slider); a press on a button inside a scroll view that turns into a drag
// releases the button without a click.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    // True for elements that take drags.
    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine::ui
