#pragma once

namespace engine {
class Engine;
class Scene;
}
namespace game {
class EnergyStatusBall;
class LevelUpWindow;
class OfflineIncome;
class PlayerEnergyStore;
}

namespace app {

// The economy's windows, made by WireEconomyWindows.
struct EconomyWindowObjects {
    game::PlayerEnergyStore* energyStore = nullptr;
    game::LevelUpWindow* levelUp = nullptr;
    game::OfflineIncome* offlineIncome = nullptr;
    game::EnergyStatusBall* energyStatusBall = nullptr;
};

// Creates the energy store, the level-up window and the offline-income
// window in the game scene and binds them: the store as the energy
// service's store window and as the spawn button's and the HUD's store; the
// level-up window as the player level's; the offline-income window as the
// pause handler's and (through a link) the field root's. It binds the
// rewarded and interstitial ads they show to the local stand-ins, and
// builds their views when the front end has art. Call it before the field
// is wired, which would otherwise bind its own stand-in for the root's
// offline window.
EconomyWindowObjects WireEconomyWindows(engine::Engine& engine, engine::Scene& scene);

}  // namespace app
