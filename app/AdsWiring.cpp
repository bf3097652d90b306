#include "app/AdsWiring.h"

#include "app/StandInAdOverlay.h"
#include "app/StartupWiring.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "monetization/ads/RewardedAdsService.h"
#include "monetization/analytics/AnalyticsService.h"

namespace app {

game::RewardedAdsService& WireAdServices(engine::di::Container& container, engine::Scene& scene,
                                         StartupServices& services) {
    auto& analytics = scene.Create<game::AnalyticsService>();
    // The keys are plain fields filled in after creation, so the service's constructor cannot use
    // them.
    analytics.sdkKeyAndroid = services.keys.tracker.sdkKeyAndroid;
    analytics.sdkKeyIos = services.keys.tracker.sdkKeyIos;

    return BindRewardedAds(container, scene, services.ads);
}

game::RewardedAdsService& BindRewardedAds(engine::di::Container& container, engine::Scene& scene,
                                          engine::sdk::IAdMediation* mediation) {
    auto& rewarded = scene.Create<game::RewardedAdsService>(mediation);
    // One object is bound under three types, so users of either interface share their instance
    // with users of the concrete service.
    container.BindInstance<game::RewardedAdsService>(rewarded);
    container.BindInstance<game::IAdsShow>(rewarded);
    container.BindInstance<game::IAdsRewarded>(rewarded);
    return rewarded;
}

void BuildStandInAdOverlay(engine::Engine& engine, engine::Scene& scene, StartupServices& services) {
    // Without a mediation there is nothing to overlay, and the dereference below relies on this
    // return.
    if (services.ads == nullptr) return;
    StandInAdOverlay::Build(scene, *services.ads, engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>());
}

}  // namespace app
