#pragma once

#include <string>

namespace engine {
class Engine;
class Scene;
}
namespace game {
class MessageAboutTheLoadOfAdsPopup;
class NoPlaceOnFieldPopup;
class NotEnoughResourcesPopup;
class OfferForSeeRewardAds;
class ProgressManager;
class ReceiveUnitPopup;
class ResourcePurchasePopup;
class RootController;
class ShopPopup;
class ShopPopupView;
class UnitShop;
class UnitUnlockPanel;
}

namespace app {

// The shop's windows in the game scene, made by WireShopWindows.
struct ShopObjects {
    game::ShopPopup* shop = nullptr;
    // The shop window's look; none without the generated art.
    game::ShopPopupView* shopView = nullptr;
    game::UnitShop* unitShop = nullptr;
    game::NotEnoughResourcesPopup* notEnough = nullptr;
    game::NoPlaceOnFieldPopup* noPlace = nullptr;
    game::ResourcePurchasePopup* purchase = nullptr;
    game::MessageAboutTheLoadOfAdsPopup* adLoading = nullptr;
    game::OfferForSeeRewardAds* adOffer = nullptr;
    game::UnitUnlockPanel* unlockPanel = nullptr;
    game::ReceiveUnitPopup* receiveUnit = nullptr;
};

// Creates the shop window with the doll shop, the notice popups and the two
// doll popups, with their views when the generated art is there, and binds
// them; binds the shop window as the HUD's shop, the unlock panel (through
// the popup queue) and the doll shop as the field's. Runs before the field
// is built, so that the field takes them instead of its stand-ins.
ShopObjects WireShopWindows(engine::Engine& engine, engine::Scene& scene);

// Binds what the doll shop needs of the field (the root's world, the spawn
// service, the doll progress and the room's gift). Runs after the field is
// built.
void WireShopField(engine::Scene& scene, game::RootController& root, game::ProgressManager& progress);

// The developer console's look at the shop's popups: shows the popup of the
// name (a window id, or "NotEnoughGold" / "NotEnoughCrystal") over the game
// with a sample content; an unknown name is logged and shows nothing.
void ShowShopPopup(engine::Scene& scene, const std::string& name);

}  // namespace app
