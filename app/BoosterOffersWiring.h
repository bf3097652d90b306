#pragma once

namespace engine {
class Engine;
class Scene;
}
namespace game {
class ResourceDatabase;
}

namespace app {

// The booster offers with their file, the accept popup (bound as itself),
// the queue of accepted offers on the main screen, the scheduler's booster
// offers and the console's "boosterOffer.*" commands. After the scheduler.
void WireBoosterOffers(engine::Engine& engine, engine::Scene& scene, const game::ResourceDatabase& resources);

}  // namespace app
