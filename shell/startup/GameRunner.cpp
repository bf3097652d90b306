/*
 * Sends a directly started scene to the launch scene, unless a GameBootstrapper is found.
 */
#include "shell/startup/GameRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "shell/startup/GameBootstrapper.h"

#include <algorithm>
#include <cctype>

namespace game {

void GameRunner::Start() {
    engine::Scene* scene = GetScene();
    if (scene == nullptr) return;
    engine::Engine& engine = scene->GetEngine();
    if (engine.FindObjectOfType<GameBootstrapper>() != nullptr) return;
    // A name of blanks counts as unset. The cast is needed because std::isspace is undefined for a
    // negative char, which UTF-8 bytes can be.
    const bool hasName = std::any_of(launchSceneName.begin(), launchSceneName.end(),
                                     [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
    if (hasName) {
        engine.Scenes().LoadScene(launchSceneName);
    } else if (launchSceneNumber >= 0) {
        // Index 0 is valid, so only a negative number without a name ends in the error.
        engine.Scenes().LoadScene(launchSceneNumber);
    } else {
        engine::log::Error("Incorrect launchSceneName: " + launchSceneName + " or " +
                           engine::text::Format("{0}: {1}!", "launchSceneNumber", launchSceneNumber));
    }
}

}  // namespace game
