/*
 * Connects a warning popup to the window manager and passes its two button actions on as events,
 * leaving the decision to the listeners.
 */
#include "gods/ui/YouWillLoseSomeOfYourDollsMessagePopup.h"

#include "foundation/sound/GameSounds.h"

namespace game {

void YouWillLoseSomeOfYourDollsMessagePopup::Construct(WindowManager& windowManager, GameSounds* sounds) {
    windowManager_ = &windowManager;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void YouWillLoseSomeOfYourDollsMessagePopup::Show() {
    if (sounds_ != nullptr) {
        if (SoundSource* sound = sounds_->Find(GameSounds::PopupOpen)) sound->Play(this);
    }
    // The window is requested by ClassName, so Construct has to register it first; until then Show
    // opens nothing.
    if (windowManager_ != nullptr) windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
}

void YouWillLoseSomeOfYourDollsMessagePopup::OnContinueButton() { ContinueButtonClick.Invoke(*this); }

void YouWillLoseSomeOfYourDollsMessagePopup::OnClose() {
    BeforeCloseHandler.Invoke(*this);
    Close(false);
}

}  // namespace game
