#pragma once

namespace game {

// Ends the application: the frame loop stops after the current frame.
class IApplicationQuit {
public:
    virtual ~IApplicationQuit() = default;

    // Asks the application to quit.
    virtual void Quit() = 0;
};

}  // namespace game
