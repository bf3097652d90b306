#pragma once

namespace engine {
class Scene;
}
namespace engine::art {
class SpriteLibrary;
}
namespace engine::ui {
class Canvas;
}

namespace game {

class BottomBarController;
class EnergyStatusPanel;
class GameUI;
class IncomeViewService;
class LevelStatusPanel;
class SpawnButton;
class SpawnButtonView;
class TopUIScreenFitter;

// The main screen's objects, made by BuildMainScreen.
struct MainScreenObjects {
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Canvas* floatingTextCanvas = nullptr;
    GameUI* gameUI = nullptr;
    BottomBarController* bottomBar = nullptr;
    LevelStatusPanel* level = nullptr;
    EnergyStatusPanel* energy = nullptr;
    SpawnButtonView* spawnButtonView = nullptr;
    TopUIScreenFitter* topFitter = nullptr;
};

// Builds the screen around the field: the top counters of gold, crystals
// and skulls, the bottom bar with the god book, the energy counter, the
// spawn button, the player's level and the shop, and the layer the floating
// texts rise on. Binds the bottom bar, the level badge (as the player
// level's ILevelStatusView) and the energy counter (as the energy service's
// IEnergyStatusUI). Without art (headless tests) the pictures are blank.
MainScreenObjects BuildMainScreen(engine::Scene& scene, const engine::art::SpriteLibrary* art, SpawnButton& spawnButton,
                                  IncomeViewService* floatingTexts);

}  // namespace game
