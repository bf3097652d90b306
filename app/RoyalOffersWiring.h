#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

// Creates the two paid offers around the altar's goddess: the royal offer
// with its popup, and the photo pack with its window and its timed icon on
// the main screen. Runs with the other offers, after the purchases, the
// polaroids and the god windows are wired.
void WireRoyalOffers(engine::Engine& engine, engine::Scene& scene);

}  // namespace app
