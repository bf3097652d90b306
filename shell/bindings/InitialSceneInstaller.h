#pragma once

#include "engine/di/Installer.h"

#include <functional>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace game {

class DebugLogManager;

// The installer of the start-up scene: it binds the debug console as a
// single instance, made from its template the first time it is asked for.
// The console lives in the scene of objects that survive scene loads and is
// bound in the project's container, so every later scene is handed the same
// console; when the start-up scene is loaded again (after a reset) the
// console that exists stays bound.
class InitialSceneInstaller final : public engine::di::Installer {
public:
    // Makes a new console from its template in the given scene.
    using ConsoleTemplate = std::function<DebugLogManager&(engine::Scene&)>;

    InitialSceneInstaller(engine::Engine& engine, ConsoleTemplate debugLogManager);

    void InstallBindings(engine::di::Container& container) override;

private:
    engine::Engine& engine_;
    ConsoleTemplate debugLogManager_;
};

}  // namespace game
