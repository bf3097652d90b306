/*
 * Registers the window with the manager, shows it at once through the shared shop helper, and
 * closes it only while it is open.
 */
#include "economy/shop/OfferForSeeRewardAds.h"

#include "economy/shop/ShopWindowSupport.h"

namespace game {

void OfferForSeeRewardAds::Construct(WindowManager& windowManager) {
    windowManager_ = &windowManager;
    windowManager.RegisterCreatedWindow(*this);
}

void OfferForSeeRewardAds::Show() { ShopWindowSupport::ShowNow(windowManager_, ClassName); }

void OfferForSeeRewardAds::OnClose() {
    if (ShopWindowSupport::IsOpen(*this)) Close(true);
}

}  // namespace game
