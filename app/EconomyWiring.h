#pragma once

#include "economy/debug/EconomyDebugCommands.h"

namespace engine {
class Scene;
}
namespace game {
class IncomeController;
class PauseGameHandler;
class RootController;
}

namespace app {

// The economy's scene objects, made by WireEconomy.
struct EconomyObjects {
    // What the economy's debug commands act on.
    game::EconomyDebugTargets targets;
    game::PauseGameHandler* pause = nullptr;
};

// Creates the economy's services in the game scene (wallet, skulls,
// boosters, game events, the player's energy with its regeneration and
// switch, the energy service, the player level and the pause handler) and
// binds them; each registers itself with the save service as it is
// constructed. The field's root with its income is bound as their
// IRootController, the level-up rewards built from the remote reward keys
// and the field as their IPlayerLevelBonusDatabase; they read the remote
// values that start-up binds. The level-up window comes from
// WireEconomyWindows.
EconomyObjects WireEconomy(engine::Scene& scene, game::RootController& root, game::IncomeController& income);

}  // namespace app
