#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {
class FeedbackService;
}  // namespace game

namespace app {

// Creates the rating prompt: its popup with the view and pictures, the
// settings it runs with (the portrait canvas as the screen, the Android
// store link with the package name of the service keys) and the service.
game::FeedbackService& WireRating(engine::Engine& engine, engine::Scene& scene);

}  // namespace app
