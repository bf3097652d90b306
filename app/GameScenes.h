#pragma once

namespace engine {
class Engine;
}

namespace app {

// Build indices of the game's scenes.
inline constexpr int kInitialSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

// Registers the start-up scene "Initial" and the game scene with the engine.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace app
