/*
 * Lets the shop windows use the window manager and the sounds without checking first: a missing
 * manager gives false, and missing sounds or an unknown name play nothing.
 */
#include "economy/shop/ShopWindowSupport.h"

#include "foundation/sound/GameSounds.h"

namespace game::ShopWindowSupport {

bool ShowNow(WindowManager* windowManager, std::string_view windowId) {
    if (windowManager == nullptr) return false;
    return windowManager->ShowCreatedWindow(std::string(windowId), false, false).Alive();
}

bool IsOpen(const window_module::IActivatable& window) { return window_module::IsActiveOrActivated(window); }

void Play(GameSounds* sounds, std::string_view name, engine::Object* from) {
    if (sounds == nullptr) return;
    if (SoundSource* source = sounds->Find(name)) source->Play(from);
}

}  // namespace game::ShopWindowSupport
