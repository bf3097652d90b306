/*
 * Wires buying for money in two stages around the goods. WirePurchases creates the purchase and
 * pack services, binds them under the interfaces other code asks for, and creates the popups and
 * the shop tab without views. WirePurchaseWindows later draws those same objects, which travel
 * between the stages in PurchaseObjects, because the views also need the goods and the shop. The
 * console commands and the overlay of the local store stand beside this path and change nothing in
 * it.
 */
#include "app/PurchasesWiring.h"

#include "app/ConsoleCommandHolder.h"
#include "app/CreateBound.h"
#include "app/ShopWiring.h"
#include "app/StandInStoreOverlay.h"
#include "app/StartupWiring.h"
#include "data/localization/LocalizationDatabase.h"
#include "economy/shop/ShopPopup.h"
#include "economy/shop/ui/ShopPopupView.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "monetization/packs/InAppShopTab.h"
#include "monetization/packs/NoAdsIAPOfferPopup.h"
#include "monetization/packs/ReceiveOfferPopup.h"
#include "monetization/packs/ui/InAppShopTabView.h"
#include "monetization/packs/ui/PurchasePopupViews.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/log/Log.h"
#include "engine/sdk/store/IPurchaseStore.h"
#include "shell/debug/DebugLogManager.h"
#include "economy/links/IIAPOfferService.h"
#include "engine/core/Scene.h"
#include "monetization/packs/IAPOfferService.h"
#include "monetization/purchases/IIAPService.h"
#include "monetization/purchases/IOfferGrants.h"
#include "monetization/purchases/InAppService.h"

#include <memory>
#include <string>

namespace app {
namespace {

// The purchase commands of the console while the scene lives.
class PurchaseCommands final : public ConsoleCommandHolder {
public:
    PurchaseCommands() : ConsoleCommandHolder("PurchaseCommands") {}

    POPPET_INJECTABLE()
    void Construct(game::IIAPService* purchases, engine::sdk::IPurchaseStore* store, game::DebugLogManager* console,
                   game::ShopPopup* shop, game::NoAdsIAPOfferPopup* noAds, game::ReceiveOfferPopup* receive) {
        // The pointers are stored before UseConsole is called, so AddCommands finds them filled
        // however soon it runs.
        purchases_ = purchases;
        store_ = store;
        shop_ = shop;
        noAds_ = noAds;
        receive_ = receive;
        UseConsole(console);
    }

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) override {
        // Without the purchase service no command is registered at all, not even those that only
        // open a window. The commands can therefore use that service unchecked, while the store,
        // the shop and the popups are tested for null each time.
        if (purchases_ == nullptr) return;
        // Copied into locals so that the lambdas capture the pointers themselves and not this
        // object.
        game::IIAPService* purchases = purchases_;
        engine::sdk::IPurchaseStore* store = store_;
        registry.AddCommand<std::string>(
            "iap.buy", "Buy the store product with id x for money.",
            [purchases](std::string productId) { purchases->PurchaseProduct(productId, nullptr, {}); });
        registry.AddCommand<>("iap.restore", "Ask the store to hand over every product owned for good again.", [store] {
            if (store != nullptr) store->RestorePurchases();
        });
        game::ShopPopup* shop = shop_;
        game::NoAdsIAPOfferPopup* noAds = noAds_;
        game::ReceiveOfferPopup* receive = receive_;
        registry.AddCommand<>("shop.inApp", "Open the shop on its in-app tab.", [shop] {
            if (shop != nullptr) shop->Show(game::EShopTab::InAppShop);
        });
        registry.AddCommand<>("iap.noAds", "Show the no-ads offer.", [noAds] {
            if (noAds != nullptr) noAds->Show();
        });
        registry.AddCommand<std::string>("iap.receivePopup",
                                         "Show the received-pack popup of pack x (nothing is granted).",
                                         [receive](std::string key) {
                                             if (receive != nullptr) receive->Initialize(key);
                                         });
        registry.AddCommand<>("iap.count", "Log how many purchases were made.", [purchases] {
            engine::log::Info("Purchases made: " + std::to_string(purchases->InAppBoughtCount()));
        });
    }

private:
    game::IIAPService* purchases_ = nullptr;
    engine::sdk::IPurchaseStore* store_ = nullptr;
    game::ShopPopup* shop_ = nullptr;
    game::NoAdsIAPOfferPopup* noAds_ = nullptr;
    game::ReceiveOfferPopup* receive_ = nullptr;
};

}  // namespace

PurchaseObjects WirePurchases(engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    PurchaseObjects objects;
    objects.inApp = &CreateBound<game::InAppService>(scene);
    // The purchase service is bound under its interface before the pack service is created, so it
    // can already be found there.
    container.BindInstance<game::IIAPService>(*objects.inApp);
    objects.offers = &CreateBound<game::IAPOfferService>(scene);
    // One object answers for both interfaces: the goods reach it as IIAPOfferService and the
    // grants of paid packs as IOfferGrants. Binding two separate objects would split its state.
    container.BindInstance<game::IIAPOfferService>(*objects.offers);
    container.BindInstance<game::IOfferGrants>(*objects.offers);
    scene.Create<PurchaseCommands>();
    objects.noAds = &CreateBound<game::NoAdsIAPOfferPopup>(scene);
    objects.receive = &CreateBound<game::ReceiveOfferPopup>(scene);
    objects.tab = &CreateBound<game::InAppShopTab>(scene);
    return objects;
}

// Expects the objects as WirePurchases filled them: the popups, the pack service and the tab are
// dereferenced without a check.
void WirePurchaseWindows(engine::Engine& engine, PurchaseObjects& objects,
                         const ShopObjects& shop, game::GameResourceService& goods) {
    const auto* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    // Without art nothing is drawn, as these builders take the art by reference. The popups and
    // the tab still exist then, only without views from here.
    if (art == nullptr) return;
    game::PurchasePopupViews::BuildNoAds(*objects.noAds, *art);
    game::PurchasePopupViews::BuildReceive(*objects.receive, *objects.offers, &goods, *art);
    // The tab is drawn inside the shop's own view, so it is left out when that view or its in-app
    // content does not exist. The two popups above do not depend on the shop.
    if (shop.shopView != nullptr && shop.shopView->InAppContent() != nullptr) {
        game::InAppShopTabView::Build(*shop.shopView->InAppContent(), *shop.shopView, *objects.tab, &goods, *art);
    }
}

void BuildStandInStoreOverlay(engine::Engine& engine, engine::Scene& scene, StartupServices& services) {
    // Only a run that has this local store gets the overlay; otherwise the call does nothing. The
    // art may be null here, unlike in the windows above.
    if (services.store == nullptr) return;
    StandInStoreOverlay::Build(scene, *services.store,
                               engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>());
}

}  // namespace app
