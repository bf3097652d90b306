#include "app/PurchasesWiring.h"

#include "app/ConsoleCommandRegistry.h"
#include "app/CreateBound.h"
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
class PurchaseCommands final : public engine::Object {
public:
    PurchaseCommands() : engine::Object("PurchaseCommands") {}

    POPPET_INJECTABLE()
    void Construct(game::IIAPService* purchases, engine::sdk::IPurchaseStore* store, game::DebugLogManager* console) {
        purchases_ = purchases;
        store_ = store;
        if (console != nullptr) console_ = console->GetHandle<game::DebugLogManager>();
    }

protected:
    void Start() override {
        game::DebugLogManager* console = console_.Get();
        if (console == nullptr || registry_ || purchases_ == nullptr) return;
        registry_ = std::make_unique<ConsoleCommandRegistry>(*console);
        game::IIAPService* purchases = purchases_;
        engine::sdk::IPurchaseStore* store = store_;
        registry_->AddCommand<std::string>("iap.buy", "Buy the store product with id x for money.",
                                           [purchases](std::string productId) {
                                               purchases->PurchaseProduct(productId, nullptr, {});
                                           });
        registry_->AddCommand<>("iap.restore", "Ask the store to hand over every product owned for good again.",
                                [store] {
                                    if (store != nullptr) store->RestorePurchases();
                                });
        registry_->AddCommand<>("iap.count", "Log how many purchases were made.", [purchases] {
            engine::log::Info("Purchases made: " + std::to_string(purchases->InAppBoughtCount()));
        });
    }
    void OnDestroy() override {
        if (registry_ && console_.Alive()) registry_->RemoveAll();
        registry_.reset();
    }

private:
    game::IIAPService* purchases_ = nullptr;
    engine::sdk::IPurchaseStore* store_ = nullptr;
    engine::Handle<game::DebugLogManager> console_;
    std::unique_ptr<ConsoleCommandRegistry> registry_;
};

}  // namespace

PurchaseObjects WirePurchases(engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    PurchaseObjects objects;
    objects.inApp = &CreateBound<game::InAppService>(scene);
    container.BindInstance<game::IIAPService>(*objects.inApp);
    objects.offers = &CreateBound<game::IAPOfferService>(scene);
    container.BindInstance<game::IIAPOfferService>(*objects.offers);
    container.BindInstance<game::IOfferGrants>(*objects.offers);
    scene.Create<PurchaseCommands>();
    return objects;
}

}  // namespace app
