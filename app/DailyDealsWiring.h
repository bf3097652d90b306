#pragma once

namespace engine {
class Engine;
class Scene;
}
namespace game {
class DailyDealsService;
class DailyDealsShop;
class GameResourceService;
class IncomeController;
class PlayerEnergyStore;
class RootController;
}

namespace app {

struct ShopObjects;

// The daily deals in the game scene.
struct DailyDealsObjects {
    game::DailyDealsService* service = nullptr;
    game::DailyDealsShop* shop = nullptr;
};

// Puts the daily deals into the game scene: the service with its file (over
// the shipped deals, the game's facts and the goods service), the panel on
// the shop window's goods tab with its look when the generated art is
// there, and the console commands. Runs after the goods are wired.
DailyDealsObjects WireDailyDeals(engine::Engine& engine, engine::Scene& scene, const ShopObjects& shop,
                                 game::RootController& root, game::PlayerEnergyStore* energyStore,
                                 game::IncomeController* income, game::GameResourceService& goods);

}  // namespace app
