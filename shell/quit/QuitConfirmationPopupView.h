#pragma once

#include "shell/windows/view/WindowView.h"

#include <string>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class GameSounds;
class QuitConfirmationPopup;

// The quit question's look: a dimmed screen, a panel with its title, the
// question, the leave and stay buttons and the close button, each clicking
// with the game's click sound. It is a child of the window.
class QuitConfirmationPopupView : public WindowView {
public:
    explicit QuitConfirmationPopupView(std::string name = "QuitConfirmationPopupView") : WindowView(std::move(name)) {}

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the game's sounds; without them the buttons click silently.
    void Construct(GameSounds* sounds) { SetClickSounds(sounds); }

    // Builds the view under the window and wires its buttons to it.
    static QuitConfirmationPopupView& Build(QuitConfirmationPopup& popup, const engine::art::SpriteLibrary* art);
};

}  // namespace game
