#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class BuyUnitTutorial;
class GuidePopup;
class KillingSpiritTutor;
class MergeTutorial;
class ReceiveGiftTutorial;
class SpawnBoxTutorial;
class MessageService;
class TutorialLaunchService;
}  // namespace game

namespace app {

// The tutorials in the game scene.
struct TutorialObjects {
    game::TutorialLaunchService* launcher = nullptr;
    game::MessageService* messages = nullptr;
    game::MergeTutorial* merge = nullptr;
    game::SpawnBoxTutorial* spawnBox = nullptr;
    game::KillingSpiritTutor* killingSpirit = nullptr;
    game::BuyUnitTutorial* buyUnit = nullptr;
    game::ReceiveGiftTutorial* receiveGift = nullptr;
    game::GuidePopup* guide = nullptr;
};

// Creates the tutorial launcher, the dialogue box with the message service,
// the finger, the cell highlight, the top-bar blocker, the guide popup and
// the scripted tutorials (merge, spawn box, altar, the light tutorials,
// killing spirit, leveling artifact; buy unit and the gift at the root);
// binds the launcher as the field's tutorial hooks, the popup queue's
// launcher, the player level's tutorial state and the gates the altar, the
// bottom bar and the daily deals read, and the message service as
// the dialogue box state and the first level-up's printer; registers
// "tutor.end" and "tutor.all.end" at once (before the first tick). Call it
// before the field is wired.
TutorialObjects WireTutorials(engine::Engine& engine, engine::Scene& scene);

// Draws the finger, the highlight and the dialogue box, and hands the
// top-bar blocker its buttons. Call it once the main screen is built.
void WireTutorialScreen(engine::Engine& engine, engine::Scene& scene, const TutorialObjects& tutorials);

}  // namespace app
