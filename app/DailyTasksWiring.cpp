/*
 * Sets up the daily tasks in three steps: the world link, then the service and the page, then the
 * page's view and the console commands. Each step finds the earlier ones bound in the scene's
 * container. The page is created even when there is no god window to show it in.
 */
#include "app/DailyTasksWiring.h"

#include "activities/dailytasks/DailyTasksDebugCommands.h"
#include "activities/dailytasks/DailyTasksPage.h"
#include "activities/dailytasks/DailyTasksPageView.h"
#include "activities/dailytasks/DailyTasksService.h"
#include "activities/dailytasks/DailyTasksWorldLink.h"
#include "app/ConsoleCommandHolder.h"
#include "app/CreateBound.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "gods/ui/IDailyTasksPage.h"
#include "gods/ui/MetaGameWindow.h"
#include "shell/debug/DebugLogManager.h"

#include <memory>

namespace app {
namespace {

// Registers the daily tasks' console commands while the game scene lives.
class DailyTasksCommands final : public ConsoleCommandHolder {
public:
    DailyTasksCommands() : ConsoleCommandHolder("DailyTasksCommands") {}

    POPPET_INJECTABLE()
    void Construct(game::DebugLogManager* console, game::DailyTasksService* service) {
        UseConsole(console);
        if (service != nullptr) service_ = service->GetHandle<game::DailyTasksService>();
    }

protected:
    void AddCommands(ConsoleCommandRegistry& registry, game::DebugLogManager&) override {
        // The getter takes its own copy of the handle, so it does not depend on this object and
        // yields null once the service is gone.
        const engine::Handle<game::DailyTasksService> service = service_;
        game::RegisterDailyTasksDebugCommands(registry, [service] { return service.Get(); });
    }

private:
    engine::Handle<game::DailyTasksService> service_;
};

}  // namespace

DailyTasksObjects WireDailyTasks(engine::Engine& engine, engine::Scene& scene, const game::ResourceDatabase& resources) {
    engine::di::Container& container = scene.Container();
    engine::art::SpriteLibrary* art = engine.ProjectContainer().TryResolve<engine::art::SpriteLibrary>();
    // The link is given the whole container instead of single services, and is bound before the
    // service is created so that the service can find it.
    container.BindInstance<game::IDailyTasksWorld>(
        std::shared_ptr<game::IDailyTasksWorld>(std::make_shared<game::DailyTasksWorldLink>(container)));

    DailyTasksObjects objects;
    objects.service = &CreateBound<game::DailyTasksService>(scene);
    objects.page = &CreateBound<game::DailyTasksPage>(scene);
    // CreateBound has bound the page under its own class only; code that asks for the interface
    // needs this second binding to the same object.
    container.BindInstance<game::IDailyTasksPage>(*objects.page);
    // The window is looked up once, here. If it is not bound yet, the page gets no view, while the
    // service and the commands still work without one.
    if (auto* window = container.TryResolve<game::MetaGameWindow>()) {
        game::DailyTasksPageView::Build(*window, *objects.page, art, &resources);
    }
    // Created after the service is bound, because the holder takes the service as an injected
    // parameter.
    scene.Create<DailyTasksCommands>();
    return objects;
}

}  // namespace app
