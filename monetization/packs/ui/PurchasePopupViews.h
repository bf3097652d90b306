#pragma once

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class GameResourceService;
class IAPOfferService;
class LocalizationDatabase;
class NoAdsIAPOfferPopup;
class ReceiveOfferPopup;

// Builders of the views of the purchases' popups.
namespace PurchasePopupViews {

// The no-ads offer: its picture, its text, the crossed-out price and the
// price on the buy button, and the close button.
void BuildNoAds(NoAdsIAPOfferPopup& popup, const engine::art::SpriteLibrary& art);
// The pack received: one row per good of the pack (picture and description)
// and the take button.
void BuildReceive(ReceiveOfferPopup& popup, IAPOfferService& packs, GameResourceService* goods,
                  const engine::art::SpriteLibrary& art);

}  // namespace PurchasePopupViews
}  // namespace game
