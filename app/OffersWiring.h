#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class OfferManager;
}  // namespace game

namespace app {

// Creates the offer scheduler and its offers: the doll offer (the blue boxes
// the spawn service puts on the field, and the popup that opens one for an
// ad) and the max gods offer for crystals with their windows and views. The
// money variant of the max gods offer waits for the purchase service and is
// not created. Must run after the goods and the shop windows are wired.
game::OfferManager& WireOffers(engine::Engine& engine, engine::Scene& scene);

}  // namespace app
