#pragma once

#include "engine/core/Object.h"
#include "engine/signal/Connection.h"

namespace engine::input {
class InputSystem;
}
namespace engine::ui {
class Button;
}

namespace game {

class QuitConfirmationPopup;
class WindowManager;

// What the phone's back key does in the game: it presses the close (or
// back) button of the top window, so the window closes exactly as that
// button closes it; a window that shows no such button, or whose button
// takes no taps now, stays. On the main screen, where no window is open, it
// asks whether to leave the game.
class BackKeyHandler : public engine::Object {
public:
    BackKeyHandler() : engine::Object("BackKeyHandler") {}

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Listens to the input system's back key while the object lives.
    void Construct(engine::input::InputSystem& input, WindowManager& windowManager, QuitConfirmationPopup& quit);

    // One press of the back key.
    void OnBack();

    // The close or back button shown under a window, or null.
    static engine::ui::Button* CloseButtonOf(const engine::Object& window);

private:
    WindowManager* windows_ = nullptr;
    QuitConfirmationPopup* quit_ = nullptr;
    engine::Connection back_;
};

}  // namespace game
