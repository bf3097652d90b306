/*
 * Registers the popup with the window manager and shows or closes it on request. Show does nothing
 * before Construct or while the popup is open, and OnClose acts only when it is open.
 */
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"

#include "economy/shop/ShopWindowSupport.h"

namespace game {

void MessageAboutTheLoadOfAdsPopup::Construct(WindowManager& windowManager) {
    windowManager_ = &windowManager;
    windowManager.RegisterCreatedWindow(*this);
}

void MessageAboutTheLoadOfAdsPopup::Show() {
    if (windowManager_ == nullptr || windowManager_->WindowIsOpen(ClassName)) return;
    ShopWindowSupport::ShowNow(windowManager_, ClassName);
}

void MessageAboutTheLoadOfAdsPopup::OnClose() {
    if (ShopWindowSupport::IsOpen(*this)) Close(true);
}

}  // namespace game
