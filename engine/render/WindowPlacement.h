#pragma once

namespace engine::render {

// A window's client area on the desktop, in screen coordinates.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

// Room left around the window for its frame: the borders at the sides and
// the title bar with the borders above and below.
inline constexpr int kWindowFrameWidth = 16;
inline constexpr int kWindowFrameHeight = 48;
// The smallest portrait window the game opens or can be resized to.
inline constexpr int kMinimumWindowWidth = 180;
inline constexpr int kMinimumWindowHeight = 320;

// Where the portrait window opens on a display whose usable area (the
// screen less its panels and docks) is `usable`: the largest size of the
// canvas's 9:16 shape that fits inside it with its frame, centred with the
// frame inside the area. An area too small (or unknown: empty) still gives
// the smallest window, centred as far as it goes.
WindowRect PlacePortraitWindow(const WindowRect& usable, int frameWidth = kWindowFrameWidth,
                               int frameHeight = kWindowFrameHeight);

}  // namespace engine::render
