#pragma once

#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <string_view>

namespace game {

class GameSounds;

// Tells the player why an Influence level cannot be bought: every cell of
// the field is blessed already, so a new blessing has no cell to take.
// Shown instead of charging points or crystals for a level that would
// raise nothing.
class NoCellForBlessingPopup : public Window<NoCellForBlessingPopup> {
public:
    static constexpr std::string_view ClassName = "NoCellForBlessingPopup";

    // Takes the window manager (which it registers with) and the sounds (optional).
    void Construct(WindowManager& windowManager, GameSounds* sounds);
    // Plays the refusal and shows the popup at once, over the window that asked.
    void Show();
    // The close button.
    void OnCloseClick();

private:
    WindowManager* windowManager_ = nullptr;
    GameSounds* sounds_ = nullptr;
};

}  // namespace game
