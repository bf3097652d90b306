/*
 * Puts the debug console's binding in the engine's project container instead of the container
 * passed in, and defers making the console to a factory, so installing creates no object.
 */
#include "shell/bindings/InitialSceneInstaller.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>

namespace game {

InitialSceneInstaller::InitialSceneInstaller(engine::Engine& engine, ConsoleTemplate debugLogManager)
    : engine_(engine), debugLogManager_(std::move(debugLogManager)) {}

void InitialSceneInstaller::InstallBindings(engine::di::Container&) {
    engine::di::Container& project = engine_.ProjectContainer();
    if (project.HasBinding<DebugLogManager>()) return;
    // The factory captures the engine pointer and a copy of the template, not this installer, so
    // it does not depend on the installer still existing when it runs; the engine must.
    engine::Engine* engine = &engine_;
    ConsoleTemplate make = debugLogManager_;
    project.BindSingle<DebugLogManager>([engine, make]() -> std::shared_ptr<DebugLogManager> {
        DebugLogManager& console =
            make ? make(engine->PersistentScene()) : engine->PersistentScene().Create<DebugLogManager>();
        console.DontDestroyOnLoad();
        // Shares the ownership the console already has; a new shared_ptr made from the bare
        // reference would delete it a second time.
        return std::static_pointer_cast<DebugLogManager>(console.shared_from_this());
    });
}

}  // namespace game
