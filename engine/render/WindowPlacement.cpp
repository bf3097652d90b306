/*
 * Computes where a portrait window opens, in whole 9x16 steps limited by the tighter side and
 * raised to the minimum size.
 */
#include "engine/render/WindowPlacement.h"

#include <algorithm>

namespace engine::render {

WindowRect PlacePortraitWindow(const WindowRect& usable, int frameWidth, int frameHeight) {
    frameWidth = std::max(0, frameWidth);
    frameHeight = std::max(0, frameHeight);
    // Whole steps of 9x16 keep the shape exact.
    const int steps = std::min((usable.width - frameWidth) / 9, (usable.height - frameHeight) / 16);
    const int minimumSteps = kMinimumWindowWidth / 9;
    WindowRect window;
    window.width = 9 * std::max(steps, minimumSteps);
    window.height = 16 * std::max(steps, minimumSteps);
    window.x = usable.x + std::max(0, (usable.width - window.width) / 2);
    // In 1920x1080 with a 16x48 frame, 64 steps give 576x1024 at y 52; adding the frame height
    // leaves room for the title bar.
    window.y = usable.y + std::max(0, (usable.height - window.height + frameHeight) / 2);
    return window;
}

}  // namespace engine::render
