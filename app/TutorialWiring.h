#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class GuidePopup;
class MergeTutorial;
class MessageService;
class TutorialLaunchService;
}  // namespace game

namespace app {

// The tutorials in the game scene.
struct TutorialObjects {
    game::TutorialLaunchService* launcher = nullptr;
    game::MessageService* messages = nullptr;
    game::MergeTutorial* merge = nullptr;
    game::GuidePopup* guide = nullptr;
};

// Creates the tutorial launcher, the dialogue box with the message service,
// the finger, the cell highlight, the top-bar blocker, the guide popup and the tutorials (merge, altar,
// the light tutorials, leveling artifact) with their registrations;
// binds the launcher as the field's tutorial hooks, the popup queue's
// launcher and the player level's tutorial state, and the message service as
// the dialogue box state and the first level-up's printer; registers
// "tutor.end" and "tutor.all.end" at once (before the first tick). Call it
// before the field is wired.
TutorialObjects WireTutorials(engine::Engine& engine, engine::Scene& scene);

// Draws the finger, the highlight and the dialogue box, and hands the
// top-bar blocker its buttons. Call it once the main screen is built.
void WireTutorialScreen(engine::Engine& engine, engine::Scene& scene, const TutorialObjects& tutorials);

}  // namespace app
