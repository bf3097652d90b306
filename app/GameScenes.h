#pragma once

namespace engine {
class Engine;
}

namespace app {

// Build indices of the game's scenes.
inline constexpr int kInitialSceneIndex = 0;
inline constexpr int kGameSceneIndex = 1;

// Registers the start-up scene "Initial" (the loading screen, the bootstrap
// object, the console's installer) and the game scene (the bindings, the
// services, the windows, the HUD, the merge field, the economy and their
// debug commands). Uses the start-up services bound by
// WireStartup, making them with default options when they are not.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace app
