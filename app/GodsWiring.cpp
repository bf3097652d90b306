#include "app/GodsWiring.h"

#include "economy/level/IMergeExperienceSkill.h"
#include "economy/links/IMetaGameService.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/income/IGodSkills.h"
#include "field/services/IBlessedCells.h"
#include "gods/GridCellService.h"
#include "gods/IGodGrid.h"
#include "gods/MetaGameService.h"
#include "gods/RoomGodGrid.h"

#include <memory>

namespace app {
namespace {

// Binds the contract to the service unless a test bound a fake of its own.
template <class Contract, class Service>
void BindUnlessBound(engine::di::Container& container, Service& service) {
    if (!container.HasBinding<Contract>()) container.BindInstance<Contract>(service);
}

}  // namespace

GodsObjects WireGods(engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    GodsObjects objects;
    objects.cells = &scene.Create<game::GridCellService>();
    container.BindInstance<game::GridCellService>(*objects.cells);
    BindUnlessBound<game::IBlessedCells>(container, *objects.cells);
    objects.gods = &scene.Create<game::MetaGameService>();
    container.BindInstance<game::MetaGameService>(*objects.gods);
    BindUnlessBound<game::IMetaGameService>(container, *objects.gods);
    BindUnlessBound<game::IGodSkills>(container, *objects.gods);
    BindUnlessBound<game::IMergeExperienceSkill>(container, *objects.gods);
    return objects;
}

void WireGodGrid(engine::Scene& scene, game::RootController& root) {
    scene.Container().BindInstance<game::IGodGrid>(
        std::shared_ptr<game::IGodGrid>(std::make_shared<game::RoomGodGrid>(root)));
}

}  // namespace app
