#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class AchievementsService;
}  // namespace game

namespace app {

// Creates the achievements window with its view and pictures, the service
// that fills it from the table and the game events' counters, and the
// console command "achievements.open", the window's only way in.
game::AchievementsService& WireAchievements(engine::Engine& engine, engine::Scene& scene);

}  // namespace app
