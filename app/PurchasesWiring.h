#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class IAPOfferService;
class InAppService;
}  // namespace game

namespace app {

struct PurchaseObjects {
    game::InAppService* inApp = nullptr;
    game::IAPOfferService* offers = nullptr;
};

// The purchase service (IIAPService, over the store of the platform) and
// the pack service (IIAPOfferService for the goods, the grants of the paid
// packs), before the goods that reach them.
PurchaseObjects WirePurchases(engine::Scene& scene);

}  // namespace app
