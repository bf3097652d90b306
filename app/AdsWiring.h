#pragma once

namespace engine {
class Engine;
class Scene;
}
namespace engine::di {
class Container;
}
namespace engine::sdk {
class IAdMediation;
}
namespace game {
class RewardedAdsService;
}

namespace app {

class StartupServices;

// The game scene's analytics and rewarded ads, made while the scene's
// bindings are installed: the analytics service that sends every event to
// the SDKs, and the rewarded-ad service, bound as IAdsShow and IAdsRewarded
// for every feature that plays a video. Returns the rewarded service for the
// ads installer to start.
game::RewardedAdsService& WireAdServices(engine::di::Container& container, engine::Scene& scene,
                                         StartupServices& services);

// The rewarded-ad service over the mediation (none: no video is ever ready),
// bound as RewardedAdsService, IAdsShow and IAdsRewarded in the scene.
game::RewardedAdsService& BindRewardedAds(engine::di::Container& container, engine::Scene& scene,
                                          engine::sdk::IAdMediation* mediation);

// The local mediation's ad on screen, drawn over the game scene.
void BuildStandInAdOverlay(engine::Engine& engine, engine::Scene& scene, StartupServices& services);

}  // namespace app
