#include "app/GameScenes.h"

#include "engine/core/Engine.h"

namespace app {

void RegisterGameScenes(engine::Engine& engine) {
    engine.Scenes().Register(kInitialSceneIndex, engine::SceneDefinition{"Initial", nullptr, {}});
    engine.Scenes().Register(kGameSceneIndex, engine::SceneDefinition{"Game", nullptr, {}});
}

}  // namespace app
