#pragma once

namespace game {

// The god book as the bottom bar's book button opens it.
class IGodBookWindow {
public:
    virtual ~IGodBookWindow() = default;
    // Opens the book, animating the path steps of the newly gained levels.
    virtual void Show(int levels) = 0;
};

}  // namespace game
