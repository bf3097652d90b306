#include "engine/render/WindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::render {
namespace {

// The usable area of a display (the screen less its panels) and where the
// portrait window opens on it.
TEST(WindowPlacement, TheLargestPortraitWindowFitsTheUsableAreaWithItsFrame) {
    struct Case {
        const char* what;
        WindowRect usable;
        WindowRect window;
    };
    const std::vector<Case> cases{
        // 768 - 48 = 720 of height: 45 steps of 9x16.
        {"a laptop of 1366x768 without a panel", {0, 0, 1366, 768}, {480, 48, 405, 720}},
        {"the same laptop with a bottom panel of 40", {0, 0, 1366, 728}, {494, 52, 378, 672}},
        {"a full-HD screen with a top bar", {0, 32, 1920, 1048}, {681, 84, 558, 992}},
        // The width decides on a screen turned on its side.
        {"a narrow portrait screen", {0, 0, 600, 1920}, {12, 472, 576, 1024}},
        {"a second display to the right", {1920, 0, 1280, 1024}, {2285, 48, 549, 976}},
        {"a tiny area still gets the smallest window", {0, 0, 100, 100}, {0, 0, 180, 320}},
        {"an unknown area", {0, 0, 0, 0}, {0, 0, 180, 320}},
    };
    for (const Case& c : cases) {
        const WindowRect window = PlacePortraitWindow(c.usable);
        EXPECT_EQ(window, c.window) << c.what << ": got " << window.x << "," << window.y << " " << window.width << "x"
                                    << window.height;
        EXPECT_EQ(window.width * 16, window.height * 9) << c.what << ": the canvas's shape";
        if (c.usable.width >= window.width + kWindowFrameWidth && c.usable.height >= window.height + kWindowFrameHeight) {
            EXPECT_GE(window.y - kWindowFrameHeight, c.usable.y) << c.what << ": the title bar is inside";
            EXPECT_LE(window.y + window.height, c.usable.y + c.usable.height) << c.what << ": the bottom is inside";
        }
    }
}

}  // namespace
}  // namespace engine::render
