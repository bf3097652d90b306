#pragma once

#include "engine/core/Vec2.h"

namespace engine::input {

// How window coordinates (pixels, origin top-left, as SDL reports them) turn
// into the game's screen coordinates: pixels of the logical canvas, with the
// same origin at the top-left corner and y downwards. The canvas shows in the
// view rectangle of the window; positions outside it land outside the canvas.
struct ScreenMapping {
    Vec2 windowSize{1080.0f, 1920.0f};  // the extent SDL's coordinates use
    Vec2 viewOrigin{0.0f, 0.0f};        // top-left corner of the canvas in the window
    Vec2 viewSize{1080.0f, 1920.0f};    // size of the canvas in the window
    Vec2 canvasSize{1080.0f, 1920.0f};  // the logical canvas

    // A canvas scaled to fit the window whole, centred, with bars on the sides
    // that do not match its shape.
    static ScreenMapping Fit(Vec2 window, Vec2 canvas);
    // The canvas filling a window of its own size: SDL already reports
    // logical coordinates (a renderer with a logical size does that).
    static ScreenMapping Identity(Vec2 canvas);

    // Window pixels to screen pixels.
    Vec2 FromWindow(Vec2 windowPoint) const;
    // A point given as fractions of the window (SDL's touch coordinates) to screen pixels.
    Vec2 FromNormalized(Vec2 fraction) const;
};

}  // namespace engine::input
