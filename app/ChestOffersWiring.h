#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

// Creates the offer chests of the field with their popups and views: the
// loot chest (bought for crystals, with its reveal) and the energy chest
// (bought through the store). Must run after the offer scheduler, the pack
// and purchase services, the goods and the loot catalogue are wired.
void WireChestOffers(engine::Engine& engine, engine::Scene& scene);

}  // namespace app
