#include "app/AchievementsWiring.h"

#include "activities/achievements/AchievementsDebugCommands.h"
#include "activities/achievements/AchievementsService.h"
#include "activities/achievements/AchievementsWindow.h"
#include "activities/achievements/AchievementsWindowView.h"
#include "app/ConsoleCommandRegistry.h"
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
class AchievementsCommands final : public engine::Object {
public:
    AchievementsCommands() : engine::Object("AchievementsCommands") {}

    POPPET_INJECTABLE()
    void Construct(game::DebugLogManager* console, game::AchievementsService* service) {
        if (console != nullptr) console_ = console->GetHandle<game::DebugLogManager>();
        if (service != nullptr) service_ = service->GetHandle<game::AchievementsService>();
    }

protected:
    void Start() override {
        game::DebugLogManager* console = console_.Get();
        if (console == nullptr || registry_) return;
        registry_ = std::make_unique<ConsoleCommandRegistry>(*console);
        const engine::Handle<game::AchievementsService> service = service_;
        game::RegisterAchievementsDebugCommands(*registry_, [service] { return service.Get(); });
    }
    void OnDestroy() override {
        if (registry_ && console_.Alive()) registry_->RemoveAll();
        registry_.reset();
    }

private:
    engine::Handle<game::DebugLogManager> console_;
    engine::Handle<game::AchievementsService> service_;
    std::unique_ptr<ConsoleCommandRegistry> registry_;
};

}  // namespace

game::AchievementsService& WireAchievements(engine::Engine& engine, engine::Scene& scene) {
    engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    auto& window = CreateBound<game::AchievementsWindow>(scene);
    game::AchievementsWindowView::Build(window, art);
    auto& service = CreateBound<game::AchievementsService>(scene);
    scene.Create<AchievementsCommands>();
    return service;
}

}  // namespace app
