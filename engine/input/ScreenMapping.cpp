/*
 * Computes where the canvas sits in the window and uses that rectangle to turn window points, or
 * fractions of the window, into canvas points.
 */
#include "engine/input/ScreenMapping.h"

#include <algorithm>

namespace engine::input {

ScreenMapping ScreenMapping::Fit(Vec2 window, Vec2 canvas) {
    ScreenMapping mapping;
    mapping.windowSize = window;
    mapping.canvasSize = canvas;
    if (window.x <= 0.0f || window.y <= 0.0f || canvas.x <= 0.0f || canvas.y <= 0.0f) {
        mapping.viewOrigin = {};
        mapping.viewSize = window;
        return mapping;
    }
    // The smaller ratio lets both sides fit: a 1080x2400 window and a 1080x1920 canvas give min(1,
    // 1.25) = 1, so the view starts at (0, 240).
    const float scale = std::min(window.x / canvas.x, window.y / canvas.y);
    mapping.viewSize = canvas * scale;
    mapping.viewOrigin = (window - mapping.viewSize) * 0.5f;
    return mapping;
}

ScreenMapping ScreenMapping::Identity(Vec2 canvas) {
    ScreenMapping mapping;
    mapping.windowSize = canvas;
    mapping.viewOrigin = {};
    mapping.viewSize = canvas;
    mapping.canvasSize = canvas;
    return mapping;
}

Vec2 ScreenMapping::FromWindow(Vec2 windowPoint) const {
    // An empty view would mean dividing by zero, so the answer is the origin.
    if (viewSize.x <= 0.0f || viewSize.y <= 0.0f) return {};
    const float x = (windowPoint.x - viewOrigin.x) / viewSize.x * canvasSize.x;
    const float y = (windowPoint.y - viewOrigin.y) / viewSize.y * canvasSize.y;
    return {x, y};
}

Vec2 ScreenMapping::FromNormalized(Vec2 fraction) const {
    return FromWindow({fraction.x * windowSize.x, fraction.y * windowSize.y});
}

}  // namespace engine::input
