#pragma once

#include <string_view>

#include "foundation/sound/GameSounds.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {


// Tells the player that the field has no free cell for a new doll.
class NoPlaceOnFieldPopup : public Window<NoPlaceOnFieldPopup> {
public:
    static constexpr std::string_view ClassName = "NoPlaceOnFieldPopup";

    // Takes the window manager (which it registers with) and the sounds (optional).
    void Construct(WindowManager& windowManager, GameSounds* sounds);

    // Plays the popup's sound and shows it at once.
    void Show();
    // The close button.
    void OnClose();

private:
    WindowManager* windowManager_ = nullptr;
    GameSounds* sounds_ = nullptr;
};

}  // namespace game
