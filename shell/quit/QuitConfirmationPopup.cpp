/*
 * Runs the quit question through the window manager: Construct registers the popup, Show opens it
 * by ClassName, and both answers go through Close.
 */
#include "shell/quit/QuitConfirmationPopup.h"

#include "engine/log/Log.h"
#include "foundation/sound/GameSounds.h"
#include "shell/startup/IApplicationQuit.h"
#include "shell/windows/WindowManager.h"

#include <string>

namespace game {

void QuitConfirmationPopup::Construct(WindowManager& windowManager, IApplicationQuit* application, GameSounds* sounds) {
    windows_ = &windowManager;
    application_ = application;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void QuitConfirmationPopup::Show() {
    if (windows_ == nullptr || windows_->WindowIsOpen(ClassName)) return;
    windows_->ShowCreatedWindow(std::string(ClassName), false, false);
    // The sounds are optional and Find may return null; in both cases the question opens silently.
    if (sounds_ != nullptr) {
        if (SoundSource* open = sounds_->Find(GameSounds::PopupOpen)) open->Play(this);
    }
}

void QuitConfirmationPopup::ConfirmClick() {
    // Closing comes before the null check, so the question goes away even where no application can
    // quit.
    Close(true);
    if (application_ == nullptr) {
        engine::log::Warning("The application cannot quit by itself here");
        return;
    }
    engine::log::Info("The player leaves the game");
    application_->Quit();
}

void QuitConfirmationPopup::CancelClick() { Close(true); }

}  // namespace game
