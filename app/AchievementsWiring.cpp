/*
 * Puts the achievements feature into a scene: the window, its view, the service and a holder for
 * the console command, created in that order. The service is returned to the caller, while the
 * holder receives the console and the service through injection. The holder keeps a handle to the
 * service, not a pointer.
 */
#include "app/AchievementsWiring.h"

#include "activities/achievements/AchievementsDebugCommands.h"
#include "activities/achievements/AchievementsService.h"
#include "activities/achievements/AchievementsWindow.h"
#include "activities/achievements/AchievementsWindowView.h"
#include "app/ConsoleCommandHolder.h"
#include "app/CreateBound.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/WindowManager.h"
#include "engine/di/Injectable.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>

namespace app {
namespace {

// Registers the achievements' console command while the game scene lives.
class AchievementsCommands final : public ConsoleCommandHolder {
public:
    AchievementsCommands() : ConsoleCommandHolder("AchievementsCommands") {}

    POPPET_INJECTABLE()
    void Construct(game::DebugLogManager* console, game::AchievementsService* service) {
        UseConsole(console);
        if (service != nullptr) service_ = service->GetHandle<game::AchievementsService>();
    }

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) override {
        // The callback takes its own copy of the handle instead of this, so it does not reach into
        // the holder when it runs, and it asks for the service anew on each call.
        const engine::Handle<game::AchievementsService> service = service_;
        game::RegisterAchievementsDebugCommands(registry, [service] { return service.Get(); });
    }

private:
    engine::Handle<game::AchievementsService> service_;
};

}  // namespace

game::AchievementsService& WireAchievements(engine::Engine& engine, engine::Scene& scene) {
    // Looked up in the project's container, not the scene, and kept as a pointer because the
    // library may not be bound.
    engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    auto& window = CreateBound<game::AchievementsWindow>(scene);
    game::AchievementsWindowView::Build(window, art);
    // Follows the window because this service is what fills it.
    auto& service = CreateBound<game::AchievementsService>(scene);
    scene.Create<AchievementsCommands>();
    return service;
}

}  // namespace app
