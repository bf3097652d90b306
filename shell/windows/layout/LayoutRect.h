#pragma once

namespace game {

// A rectangle of the UI, placed from the top-left corner of its parent.
struct LayoutRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    constexpr bool operator==(const LayoutRect&) const = default;
};

// The space a layout keeps free inside its rectangle, in whole units.
struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// A count of columns (x) and rows (y).
struct GridCount {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const GridCount&) const = default;
};

}  // namespace game
