#pragma once

namespace engine {
class Scene;
}

namespace game {
class GridCellService;
class MetaGameService;
class MetaAltarSkillPointsByRewardAds;
class ResetTheProgressOfGod;
class RootController;
}  // namespace game

namespace app {

// The gods in the game scene.
struct GodsObjects {
    game::MetaGameService* gods = nullptr;
    game::GridCellService* cells = nullptr;
    game::MetaAltarSkillPointsByRewardAds* skillPointsByRewardAds = nullptr;
    game::ResetTheProgressOfGod* resetTheProgressOfGod = nullptr;
};

// Creates the gods and their blessed cells and binds them in place of the
// field's and the goods' stand-ins; call it before the field is wired.
GodsObjects WireGods(engine::Scene& scene);

// Points the gods' skills at the field's grid; call it once the root exists.
void WireGodGrid(engine::Scene& scene, game::RootController& root);

}  // namespace app
