#pragma once

namespace engine {
class Engine;
class Scene;
}
namespace engine::di {
class Container;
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

// The local mediation's ad on screen, drawn over the game scene.
void BuildStandInAdOverlay(engine::Engine& engine, engine::Scene& scene, StartupServices& services);

}  // namespace app
