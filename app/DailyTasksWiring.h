#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class DailyTasksPage;
class DailyTasksService;
class ResourceDatabase;
}  // namespace game

namespace app {

// The daily tasks in the game scene.
struct DailyTasksObjects {
    game::DailyTasksService* service = nullptr;
    game::DailyTasksPage* page = nullptr;
};

// Creates the daily tasks service, its world link, the god window's daily
// tasks page with its view and pictures, and their console commands; binds
// the page as the god window's IDailyTasksPage. Call it after the god
// windows are wired.
DailyTasksObjects WireDailyTasks(engine::Engine& engine, engine::Scene& scene,
                                 const game::ResourceDatabase& resources);

}  // namespace app
