#pragma once

#include "engine/core/Object.h"

#include <string>

namespace game {

// Lets a scene be started directly while developing: when no
// GameBootstrapper exists, the game did not pass through the loading
// screen, so the launch scene is loaded, by name when one is set, else by
// build index. The check runs in the first frame, so the scene that holds
// the runner is never replaced while it is being set up.
class GameRunner : public engine::Object {
public:
    explicit GameRunner(std::string name = "GameRunner") : engine::Object(std::move(name)) {}

    // The scene to load by name; empty or blank to use the number.
    std::string launchSceneName;
    // The build index to load when no name is set.
    int launchSceneNumber = 0;

protected:
    void Start() override;
};

}  // namespace game
