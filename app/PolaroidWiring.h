#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class PhotoAlbumWindow;
class PhotoStorePurchase;
class PolaroidMinigameService;
class PolaroidMinigameWindow;
class PolaroidPopup;
class PolaroidService;
}  // namespace game

namespace app {

// The polaroids in the game scene.
struct PolaroidObjects {
    game::PolaroidService* service = nullptr;
    game::PhotoAlbumWindow* album = nullptr;
    game::PolaroidPopup* popup = nullptr;
    game::PolaroidMinigameService* minigame = nullptr;
    game::PolaroidMinigameWindow* minigameWindow = nullptr;
    game::PhotoStorePurchase* store = nullptr;
};

// Creates the polaroid service, the photo album with its popup, the tap
// minigame with its window and time shop, the store purchase of a photo,
// their views and console commands, and gives the god window and the card
// book their way to the album. Call it after the god windows are wired.
PolaroidObjects WirePolaroids(engine::Engine& engine, engine::Scene& scene);

}  // namespace app
