#pragma once

#include "engine/core/Object.h"
#include "engine/signal/Connection.h"

namespace engine::input {
class InputSystem;
}

namespace game {

class GameSounds;
class QuitConfirmationPopup;
class WindowManager;

// What the phone's back key does in the game: it closes the top window, as
// the window's own close button would, and on the main screen, where no
// window is open, it asks whether to leave the game.
class BackKeyHandler : public engine::Object {
public:
    BackKeyHandler() : engine::Object("BackKeyHandler") {}

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Listens to the input system's back key while the object lives; the
    // key clicks with the game's click sound when there are sounds.
    void Construct(engine::input::InputSystem& input, WindowManager& windowManager, QuitConfirmationPopup& quit,
                   GameSounds* sounds);

    // One press of the back key.
    void OnBack();

private:
    WindowManager* windows_ = nullptr;
    QuitConfirmationPopup* quit_ = nullptr;
    GameSounds* sounds_ = nullptr;
    engine::Connection back_;
};

}  // namespace game
