#pragma once

namespace engine {
class Engine;
class Scene;
}
namespace game {
class MessageAboutTheLoadOfAdsPopup;
class NoPlaceOnFieldPopup;
class NotEnoughResourcesPopup;
class ProgressManager;
class ReceiveUnitPopup;
class ResourcePurchasePopup;
class RootController;
class ShopPopup;
class UnitShop;
class UnitUnlockPanel;
}

namespace app {

// The shop's windows in the game scene, made by WireShopWindows.
struct ShopObjects {
    game::ShopPopup* shop = nullptr;
    game::UnitShop* unitShop = nullptr;
    game::NotEnoughResourcesPopup* notEnough = nullptr;
    game::NoPlaceOnFieldPopup* noPlace = nullptr;
    game::ResourcePurchasePopup* purchase = nullptr;
    game::MessageAboutTheLoadOfAdsPopup* adLoading = nullptr;
    game::UnitUnlockPanel* unlockPanel = nullptr;
    game::ReceiveUnitPopup* receiveUnit = nullptr;
};

// Creates the shop window with the doll shop, the notice popups and the two
// doll popups, with their views when the generated art is there, and binds
// them; binds the shop window as the HUD's shop and the unlock panel as the
// field's. Runs before the field is built, so that the field takes them
// instead of its stand-ins.
ShopObjects WireShopWindows(engine::Engine& engine, engine::Scene& scene);

// Binds what the doll shop needs of the field (the root's world, the spawn
// service and the doll progress) and of the gods, unless the scene binds
// its own.
void WireShopField(engine::Scene& scene, game::RootController& root, game::ProgressManager& progress);

}  // namespace app
