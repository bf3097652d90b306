#pragma once

namespace engine {
class Engine;
class Scene;
}
namespace game {
class GameResourceService;
class IncomeController;
class MetaGameService;
class RitualAltarService;
class SpawnService;
}  // namespace game

namespace app {

// Creates the ritual altar in the game scene with its settings and its
// links to the field, loot and the ads, and binds it as the goods' altar;
// call it after the gods and before the goods are wired.
game::RitualAltarService& WireAltar(engine::Scene& scene, game::IncomeController* income,
                                    game::SpawnService* spawn);

// Creates the altar window, the finish popup and the altar strip of the main
// screen, with their views when the generated art is there; call it once
// the goods exist.
void WireAltarWindows(engine::Engine& engine, engine::Scene& scene, game::GameResourceService& goods,
                      game::MetaGameService& gods);

}  // namespace app
