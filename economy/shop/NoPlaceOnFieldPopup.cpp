/*
 * Registers the popup and keeps the manager and sounds that Show uses, so Construct comes first.
 * Each Show plays the denied sound and then asks for the popup at once.
 */
#include "economy/shop/NoPlaceOnFieldPopup.h"

#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"

namespace game {

void NoPlaceOnFieldPopup::Construct(WindowManager& windowManager, GameSounds* sounds) {
    windowManager_ = &windowManager;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void NoPlaceOnFieldPopup::Show() {
    ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void NoPlaceOnFieldPopup::OnClose() { Close(true); }

}  // namespace game
