#pragma once

#include "app/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "shell/debug/DebugLogManager.h"

namespace game::testing {

// A new game starts with the tutorials. A test that needs a game past them
// calls this every frame while it waits for the game: on the game scene's
// first frame the console's "tutor.all.end" ends them before the launcher's
// first tick can start one.
inline void EndTutorialsOnceTheGameIsUp(engine::Engine& engine, bool& ended) {
    if (ended || engine.Scenes().ActiveSceneIndex() != app::kGameSceneIndex) return;
    ended = true;
    engine.ProjectContainer().Resolve<DebugLogManager>().Execute("tutor.all.end");
}

}  // namespace game::testing
