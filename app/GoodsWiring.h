#pragma once

namespace engine {
class Engine;
class Scene;
}
namespace game {
class GameResourceService;
class IncomeController;
class RootController;
}

namespace app {

// Puts the goods into the game scene: GameResourceService, the field's root
// as the goods see it, and stand-ins for the services the game does not have
// yet that goods reach, each named with what replaces it. When the front end
// binds the generated art, the goods' and the gods' icons are painted into
// it and the registries' pictures are filled in from it, as soon as the
// scene's installers have bound the registries. The gods, the altar,
// the loot and the spirits must be wired first; the pack records are read
// through the remote values that start-up binds.
game::GameResourceService& WireGoods(engine::Engine& engine, engine::Scene& scene, game::RootController& root,
                                     game::IncomeController& income);

}  // namespace app
