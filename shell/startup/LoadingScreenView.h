#pragma once

namespace engine {
class Scene;
}
namespace engine::art {
class SpriteLibrary;
}

namespace game {

class LoadingScreenBarSystem;

// Builds the loading screen's canvas in the start-up scene and hands the
// loading screen its pieces: three backgrounds (switched off; one is picked
// at start) under a vignette, the game's name, and the progress bar with its
// percentage and spinner, and a hint below it. The name and the hint are
// localization keys, so the scene must bind the localization and a signal
// bus. Without art the pieces are still made, unpainted.
void BuildLoadingScreen(engine::Scene& scene, const engine::art::SpriteLibrary* art, LoadingScreenBarSystem& screen);

}  // namespace game
