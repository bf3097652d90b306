#include "app/FieldWiring.h"

#include "app/FieldBackdrop.h"
#include "app/MilestoneAttribution.h"
#include "data/resources/ResourceDatabase.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/ui/CanvasSystem.h"
#include "field/services/IFieldViews.h"
#include "field/services/IPointerOverUi.h"
#include "field/services/NeutralFieldServices.h"
#include "field/view/CanvasPointerOverUi.h"
#include "field/view/FieldViews.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/gestures/GestureController.h"
#include "foundation/gestures/PointerInputManager.h"

#include <memory>

namespace app {

game::FieldObjects WireField(engine::Engine& engine, engine::Scene& scene, const game::ResourceDatabase& resources) {
    engine::di::Container& container = scene.Container();
    engine::di::Container& project = engine.ProjectContainer();

    auto& camera = scene.Create<game::OrthographicCamera>("FieldCamera");
    container.BindInstance<game::OrthographicCamera>(camera);
    const engine::art::SpriteLibrary* art = project.TryResolve<engine::art::SpriteLibrary>();
    if (art != nullptr) scene.Create<FieldBackdrop>(*art);

    // The field hears the pointer of the game's one input system (start-up binds it).
    auto& pointers = scene.Create<game::PointerInputManager>();
    pointers.SetDevices(true, true, true);
    container.BindInstance<game::PointerInputManager>(pointers);
    auto& gestures = scene.Create<game::GestureController>(pointers.GetHandle<game::PointerInputManager>());
    gestures.camera = camera.GetHandle<engine::Object>();
    container.BindInstance<game::GestureController>(gestures);
    if (art != nullptr) {
        container.BindInstance<game::IFieldViews>(
            std::shared_ptr<game::IFieldViews>(std::make_shared<game::FieldViews>(*art, &resources)));
    }
    if (auto* canvases = project.TryResolve<engine::ui::CanvasSystem>()) {
        container.BindInstance<game::IPointerOverUi>(
            std::shared_ptr<game::IPointerOverUi>(std::make_shared<game::CanvasPointerOverUi>(*canvases)));
    } else {
        // No canvases to cover the field (a run without the user interface).
        container.BindInstance<game::IPointerOverUi>(
            std::shared_ptr<game::IPointerOverUi>(std::make_shared<game::NoUiOverField>()));
    }
    // The rooms' milestones go to the attribution SDK of the start-up.
    container.BindInstance<game::IAttributionTracker>(std::shared_ptr<game::IAttributionTracker>(
        std::make_shared<MilestoneAttribution>(project.Resolve<engine::sdk::IAttributionMilestones>())));
    // The tutorials' hooks (ITutorialHooks) are bound by WireTutorials, before the field.
    // Bound before the field by other wiring: IBlessedCells (WireGods),
    // IOfflineIncomeWindow (WireEconomyWindows), IIncomeReader (BuildIncome),
    // IStartupHooks (the game scene), IUnitUnlockPanel and IDollShop
    // (WireShopWindows), ISpawnTimers (BuildSpawning), IInfluenceLostPopup
    // (WireGodsUi).
    game::InstallFieldServices(container);
    return game::BuildField(scene);
}

}  // namespace app
