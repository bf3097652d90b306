/*
 * Connects the daily deals to the rest of the game scene. The world and purse links are bound
 * first, so they are in the container when the service and the shop panel are created; the console
 * commands follow, since they take a handle to that panel. Finally the panel is given to the shop
 * window and, where art and a goods page exist, gets its view. The service and panel are made in
 * every case, whatever optional parts are absent.
 */
#include "app/DailyDealsWiring.h"

#include "activities/dailydeals/DailyDealsDebugCommands.h"
#include "activities/dailydeals/DailyDealsGameLinks.h"
#include "activities/dailydeals/DailyDealsService.h"
#include "activities/dailydeals/DailyDealsShop.h"
#include "activities/dailydeals/ui/DailyDealsShopView.h"
#include "app/ConsoleCommandHolder.h"
#include "app/CreateBound.h"
#include "app/ShopWiring.h"
#include "data/remote/IRemoteValues.h"
#include "data/tables/merge/LevelDatabase.h"
#include "economy/links/IRitualAltarService.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/ui/ShopPopupView.h"
#include "economy/wallet/WalletService.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "loot/LootService.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

// Registers the daily deals' console commands once the console is there,
// and takes them back when the scene goes.
class DailyDealsSceneCommands final : public ConsoleCommandHolder {
public:
    DailyDealsSceneCommands() : ConsoleCommandHolder("DailyDealsSceneCommands") {}

    void InjectDependencies(engine::di::Container& container) override { container.Inject(*this); }
    // Both parameters may be null. Without a console no commands are registered; without a shop
    // the handle stays empty and the commands' getter yields null.
    void Construct(game::DebugLogManager* console, game::DailyDealsShop* shop) {
        UseConsole(console);
        if (shop != nullptr) shop_ = shop->GetHandle<game::DailyDealsShop>();
    }

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager& console) override {
        // These commands go straight to the console's own registry, which bypasses the holder's
        // bookkeeping. The call returns their names, and each must be remembered here or it would
        // stay in the console after the scene has gone. The getter reads the handle at each call
        // instead of keeping a raw pointer to the shop.
        for (const std::string& name :
             game::RegisterDailyDealsDebugCommands(console.Registry(), [this] { return shop_.Get(); })) {
            registry.Remember(name);
        }
    }

private:
    engine::Handle<game::DailyDealsShop> shop_;
};

}  // namespace

DailyDealsObjects WireDailyDeals(engine::Engine& engine, engine::Scene& scene, const ShopObjects& shop,
                                 game::RootController& root, game::PlayerEnergyStore* energyStore,
                                 game::IncomeController* income, game::GameResourceService& goods) {
    engine::di::Container& container = scene.Container();
    // The link is bound under its interface and no other pointer to it is kept here, so its
    // lifetime rests with the container's binding.
    container.BindInstance<game::IDailyDealsWorld>(std::shared_ptr<game::IDailyDealsWorld>(
        std::make_shared<game::DailyDealsWorldLink>(root, energyStore, income, container)));
    container.BindInstance<game::IDealsPurse>(std::shared_ptr<game::IDealsPurse>(
        std::make_shared<game::DailyDealsGoodsPurse>(goods, container)));
    // The deals read the tutorials' completion (IDealsTutorials) from the
    // launcher's gates, bound by WireTutorials.

    DailyDealsObjects objects;
    objects.service = &CreateBound<game::DailyDealsService>(scene);
    objects.shop = &CreateBound<game::DailyDealsShop>(scene);
    scene.Create<DailyDealsSceneCommands>();
    if (shop.shop != nullptr) shop.shop->SetGoodsPanel(objects.shop);
    const auto* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    game::ShopPopupView* view = shop.shopView;
    // The view needs the sprite library, the shop's view and that view's goods content. If one is
    // missing only the look is left out; the panel set above stays connected.
    if (art != nullptr && view != nullptr && view->GoodsContent() != nullptr) {
        game::DailyDealsShopView::Build(*view->GoodsContent(), *objects.shop, goods, *art);
    }
    return objects;
}

}  // namespace app
