#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class GameResourceService;
class IAPOfferService;
class InAppService;
class InAppShopTab;
class NoAdsIAPOfferPopup;
class ReceiveOfferPopup;
}  // namespace game

namespace app {

struct ShopObjects;
class StartupServices;

struct PurchaseObjects {
    game::InAppService* inApp = nullptr;
    game::IAPOfferService* offers = nullptr;
    game::InAppShopTab* tab = nullptr;
    game::NoAdsIAPOfferPopup* noAds = nullptr;
    game::ReceiveOfferPopup* receive = nullptr;
};

// The purchase service (IIAPService, over the store of the platform) and
// the pack service (IIAPOfferService for the goods, the grants of the paid
// packs), before the goods that reach them.
PurchaseObjects WirePurchases(engine::Scene& scene);

// The shop's in-app tab with its no-ads and receive popups, drawn once the
// goods exist.
void WirePurchaseWindows(engine::Engine& engine, PurchaseObjects& objects,
                         const ShopObjects& shop, game::GameResourceService& goods);

// The local store's confirm dialog, over every window.
void BuildStandInStoreOverlay(engine::Engine& engine, engine::Scene& scene, StartupServices& services);

}  // namespace app
