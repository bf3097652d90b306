#pragma once

#include "shell/windows/Window.h"

#include <string_view>

namespace game {

class GameSounds;
class IApplicationQuit;
class WindowManager;

// The question a phone game asks when the back key is pressed on its main
// screen: leave the game, or stay. Leaving asks the application to quit,
// which writes every save first; staying, the close button and the back key
// again close the question.
class QuitConfirmationPopup : public Window<QuitConfirmationPopup> {
public:
    static constexpr std::string_view ClassName = "QuitConfirmationPopup";

    // Takes the window manager (which it registers with), the application's
    // quit (none: the question only closes) and the sounds (optional).
    void Construct(WindowManager& windowManager, IApplicationQuit* application, GameSounds* sounds);

    // Opens the question unless it is open already.
    void Show();
    // The leave button: closes the question and quits the application.
    void ConfirmClick();
    // The stay and close buttons.
    void CancelClick();

private:
    WindowManager* windows_ = nullptr;
    IApplicationQuit* application_ = nullptr;
    GameSounds* sounds_ = nullptr;
};

}  // namespace game
