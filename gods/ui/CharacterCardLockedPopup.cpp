/*
 * Opens and closes the locked-card notice through the window manager, ignoring calls that would
 * repeat the state it is in.
 */
#include "gods/ui/CharacterCardLockedPopup.h"

#include "shell/windows/module/ActivatableExtensions.h"

namespace game {

void CharacterCardLockedPopup::Construct(WindowManager& windowManager) {
    windowManager_ = &windowManager;
    windowManager.RegisterCreatedWindow(*this);
}

void CharacterCardLockedPopup::Show() {
    if (windowManager_ == nullptr || window_module::IsActiveOrActivated(*this)) return;
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
}

// A second tap while closed does nothing.
void CharacterCardLockedPopup::OnCloseClick() {
    if (window_module::IsActiveOrActivated(*this)) Close(true);
}

}  // namespace game
