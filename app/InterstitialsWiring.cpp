/*
 * Builds the scene's interstitial ads and hooks them to game events. WireInterstitials works from
 * the bottom up: the ad service over the mediation, the purchase and offer histories, the launch
 * condition, the mediator that joins condition and service, and the call sites over the mediator.
 * WireInterstitialMoments later finds the call sites by their interface and asks them for an ad
 * when a doll purchase or a skill upgrade finishes. The console commands work on the same
 * condition, service and histories that the container hands out, so what they log or change is the
 * live state.
 */
#include "app/InterstitialsWiring.h"

#include "app/ConsoleCommandHolder.h"
#include "app/CreateBound.h"
#include "app/OfferHistories.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/sdk/ads/IAdMediation.h"
#include "engine/di/Container.h"
#include "economy/shop/UnitShop.h"
#include "engine/log/Log.h"
#include "engine/signal/ConnectionGroup.h"
#include "gods/MetaGameService.h"
#include "monetization/interstitials/InterstitialAdsLaunchCondition.h"
#include "monetization/interstitials/InterstitialAdsMediator.h"
#include "monetization/interstitials/InterstitialAdsService.h"
#include "monetization/interstitials/InterstitialCallSites.h"

#include <memory>
#include <sstream>

namespace app {
namespace {

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// The console's view of the interstitials: their state, and the stand-in
// histories' answers for the run.
class InterstitialCommands final : public ConsoleCommandHolder {
public:
    InterstitialCommands(game::InterstitialAdsLaunchCondition& condition, game::InterstitialAdsService& service,
                         ServicePurchaseHistory& purchases, SchedulerPremiumOfferHistory& offers)
        : ConsoleCommandHolder("InterstitialCommands"),
          condition_(condition.GetHandle<game::InterstitialAdsLaunchCondition>()),
          service_(service.GetHandle<game::InterstitialAdsService>()),
          purchases_(&purchases),
          offers_(&offers) {}

    POPPET_INJECTABLE()
    void Construct(game::DebugLogManager* console) { UseConsole(console); }

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) override {
        registry.AddCommand<>("interstitial.state", "Log every launch condition of the interstitials.",
                              [this] { LogState(); });
        registry.AddCommand<std::string>(
            "interstitial.standIn",
            "Tell the stand-ins for the run: offered (a max-gods offer was shown), "
            "notOffered, purchased or notPurchased.",
            [this](std::string what) {
                // The comparison supplies the stored value: "notOffered" enters the first branch,
                // compares unequal to "offered" and stores false, leaving the purchase flag as it
                // was. Matching is exact, so "Offered" ends in the error branch and changes
                // neither history.
                if (what == "offered" || what == "notOffered") {
                    offers_->offered = what == "offered";
                } else if (what == "purchased" || what == "notPurchased") {
                    purchases_->purchaseMade = what == "purchased";
                } else {
                    engine::log::Error("\"" + what + "\" is not offered, notOffered, purchased or notPurchased");
                }
            });
    }

private:
    void LogState() const {
        const game::InterstitialAdsLaunchCondition* c = condition_.Get();
        const game::InterstitialAdsService* s = service_.Get();
        // If either handle yields null, the command ends without logging a partial line.
        if (c == nullptr || s == nullptr) return;
        std::ostringstream line;
        // Every condition is queried on its own, so the line shows which one holds an ad back
        // instead of a single combined answer. The casts print whole seconds: 59.9 would appear as
        // 59.
        line << "Interstitials: enabled " << YesNo(c->IsInterstitialEnabled()) << ", level-up "
             << YesNo(c->CanShowInterstitialLevelUp()) << ", doll buy " << YesNo(c->CanShowInterstitialPuppetBuy())
             << ", skill " << YesNo(c->CanShowInterstitialGodUp()) << ", booster offer "
             << YesNo(c->CanShowInterstitialBoosterOffer()) << ", doll level "
             << YesNo(c->CanShowInterstitialByAvailablePuppet()) << ", interval "
             << YesNo(c->CanShowInterstitialByTime()) << " (" << static_cast<long long>(c->SecondsSinceLastAd())
             << " s), offered " << YesNo(c->IsAnyProductsAlreadyOffered()) << ", purchase made "
             << YesNo(c->HasPurchaseBeenMade()) << ", loaded " << YesNo(s->IsAdReady());
        // The retry time is optional; without one the line ends after the loaded state.
        if (s->RetryInSeconds()) line << ", next load in " << static_cast<long long>(*s->RetryInSeconds()) << " s";
        engine::log::Info(line.str());
    }

    // Handles rather than pointers, so that LogState can test whether the two scene objects are
    // still there.
    engine::Handle<game::InterstitialAdsLaunchCondition> condition_;
    engine::Handle<game::InterstitialAdsService> service_;
    // Borrowed pointers: the histories are owned by shared pointers in the container, which must
    // keep them for as long as the commands can run.
    ServicePurchaseHistory* purchases_;
    SchedulerPremiumOfferHistory* offers_;
};

// Holds the moments' subscriptions while the scene lives.
class InterstitialMoments final : public engine::Object {
public:
    InterstitialMoments() : engine::Object("InterstitialMoments") {}
    engine::ConnectionGroup connections;
};

}  // namespace

void WireInterstitials(engine::Engine& engine, engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    // The scene's binding takes precedence over the project's. If neither has a mediation, the
    // service is still created, with a null one, so the bindings below exist either way.
    engine::sdk::IAdMediation* mediation = container.TryResolve<engine::sdk::IAdMediation>();
    if (mediation == nullptr) mediation = engine.ProjectContainer().TryResolve<engine::sdk::IAdMediation>();
    auto& service = scene.Create<game::InterstitialAdsService>(mediation);
    container.BindInstance<game::InterstitialAdsService>(service);
    container.BindInstance<game::IAdsInterstitial>(service);

    // The purchases are the purchase service's, the max-gods offers' record
    // the scheduler's.
    engine::di::Container* scope = &container;
    // The lookup happens when the history calls this function, not during wiring, so the purchase
    // service may be bound later; until then the result is null. The captured container pointer
    // must stay valid for as long as the history makes such calls.
    auto purchases = std::make_shared<ServicePurchaseHistory>(
        [scope]() -> const game::IIAPService* { return scope->TryResolve<game::IIAPService>(); });
    auto offers = std::make_shared<SchedulerPremiumOfferHistory>(
        [scope]() -> const game::OfferManager* { return scope->TryResolve<game::OfferManager>(); });
    // Each history is bound under its own type and, below, under its interface. Both bindings
    // share one object, so a flag set by the console command lands on the object that users of the
    // interface hold.
    container.BindInstance<ServicePurchaseHistory>(purchases);
    container.BindInstance<SchedulerPremiumOfferHistory>(offers);
    container.BindInstance<game::IPurchaseHistory>(std::shared_ptr<game::IPurchaseHistory>(purchases));
    container.BindInstance<game::IPremiumOfferHistory>(std::shared_ptr<game::IPremiumOfferHistory>(offers));

    // The histories are in the container by now, ready to be resolved while the condition is set
    // up.
    auto& condition = CreateBound<game::InterstitialAdsLaunchCondition>(scene);
    container.BindInstance<game::IInterstitialAdsLaunchCondition>(condition);
    auto mediator = std::make_shared<game::InterstitialAdsMediator>(condition, service);
    container.BindInstance<game::InterstitialAdsMediator>(mediator);
    // The binding above shares ownership of the mediator, which keeps it alive for the call sites
    // after the local pointer goes out of scope.
    container.BindInstance<game::IInterstitialAdsShow>(
        std::shared_ptr<game::IInterstitialAdsShow>(std::make_shared<game::InterstitialCallSites>(*mediator)));
    scene.Create<InterstitialCommands>(condition, service, *purchases, *offers);
}

void WireInterstitialMoments(engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    // Needs WireInterstitials to have run; without bound call sites nothing is subscribed. A shop
    // or gods service that is not bound yet is skipped silently and not looked up again, so both
    // must be wired before this call.
    game::IInterstitialAdsShow* sites = container.TryResolve<game::IInterstitialAdsShow>();
    if (sites == nullptr) return;
    auto& moments = scene.Create<InterstitialMoments>();
    if (auto* shop = container.TryResolve<game::UnitShop>()) {
        // The connection goes into the scene object's group, since a local one would end with this
        // function. TryShow's result is ignored: a refused ad does not affect the purchase.
        moments.connections.Add(shop->PurchaseFinished.Subscribe(
            [sites] { sites->TryShow(std::string(game::InterstitialCallSites::kPuppetBuy)); }));
    }
    if (auto* gods = container.TryResolve<game::MetaGameService>()) {
        moments.connections.Add(gods->SkillUpgradeCompleted.Subscribe(
            [sites] { sites->TryShow(std::string(game::InterstitialCallSites::kGodUp)); }));
    }
}

}  // namespace app
