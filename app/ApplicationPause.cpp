/*
 * Passes one pause flag to the save service first, then the ads, then the pause handler, skipping
 * whichever of them does not exist at that moment.
 */
#include "app/ApplicationPause.h"

#include "app/StartupWiring.h"
#include "economy/pause/PauseGameHandler.h"
#include "engine/core/Engine.h"
#include "shell/save/SaveDataService.h"

namespace app {

void SetApplicationPaused(engine::Engine& engine, StartupServices& startup, bool paused) {
    if (auto* save = engine.FindObjectOfType<game::SaveDataService>()) save->OnApplicationPause(paused);
    if (startup.ads != nullptr) startup.ads->OnApplicationPause(paused);
    if (auto* pause = engine.FindObjectOfType<game::PauseGameHandler>()) pause->OnApplicationPause(paused);
}

}  // namespace app
