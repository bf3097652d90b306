#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class EvilSpiritPopup;
class EvilSpiritService;
}  // namespace game

namespace app {

// The evil spirits in the game scene.
struct SpiritsObjects {
    game::EvilSpiritService* spirits = nullptr;
    game::EvilSpiritPopup* popup = nullptr;
};

// Creates the evil-spirit service, its reward popup, the spirits' pictures
// and sounds and their console commands, and binds the service as the
// spawn button's spirit and the goods' spirit damage; call it before the
// goods are wired.
SpiritsObjects WireSpirits(engine::Engine& engine, engine::Scene& scene);

}  // namespace app
