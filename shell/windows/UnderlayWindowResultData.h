#pragma once

namespace game {

// What a full-screen window reports when it closes; its type alone tells the
// window manager that a full-screen window closed.
struct UnderlayWindowResultData {
    bool isAboveUpperUi = false;
    bool isAboveBotomUi = false;
};

}  // namespace game
