#include "gods/ui/NoCellForBlessingPopup.h"

#include "foundation/sound/GameSounds.h"
#include "shell/windows/module/ActivatableExtensions.h"

namespace game {
namespace {

void Play(GameSounds* sounds, std::string_view name) {
    if (sounds == nullptr) return;
    if (SoundSource* sound = sounds->Find(name)) sound->Play();
}

}  // namespace

void NoCellForBlessingPopup::Construct(WindowManager& windowManager, GameSounds* sounds) {
    windowManager_ = &windowManager;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void NoCellForBlessingPopup::Show() {
    Play(sounds_, GameSounds::Denied);
    if (windowManager_ == nullptr || window_module::IsActiveOrActivated(*this)) return;
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
}

void NoCellForBlessingPopup::OnCloseClick() {
    Play(sounds_, GameSounds::Click);
    if (window_module::IsActiveOrActivated(*this)) Close(true);
}

}  // namespace game
