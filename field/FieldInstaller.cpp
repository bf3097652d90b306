#include "field/FieldInstaller.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/core/FieldPhysics.h"
#include "field/gifts/GiftService.h"
#include "field/input/MoveManager.h"
#include "field/progress/ProgressManager.h"
#include "field/services/NeutralFieldServices.h"
#include "field/view/FieldCameraDirector.h"
#include "field/world/RootController.h"

namespace game {

namespace {
template <class TContract, class TNeutral>
void BindUnlessBound(engine::di::Container& container) {
    if (container.HasBinding<TContract>()) return;
    container.BindInstance<TContract>(std::shared_ptr<TContract>(std::make_shared<TNeutral>()));
}
}  // namespace

void InstallFieldServices(engine::di::Container& container) {
    if (!container.HasBinding<FieldPhysics>()) container.BindInstance(std::make_shared<FieldPhysics>());
    BindUnlessBound<IBlessedCells, LocalBlessedCells>(container);
    BindUnlessBound<ITutorialHooks, NoTutorialHooks>(container);
    BindUnlessBound<IOfflineIncomeWindow, LoggedOfflineIncomeWindow>(container);
    BindUnlessBound<IIncomeReader, NoIncome>(container);
    BindUnlessBound<IStartupHooks, NoStartupHooks>(container);
    BindUnlessBound<IUnitUnlockPanel, LoggedUnitUnlockPanel>(container);
    BindUnlessBound<IDollShop, ClosedDollShop>(container);
    BindUnlessBound<IAttributionTracker, LoggedAttributionTracker>(container);
    BindUnlessBound<ISpawnTimers, RecordedSpawnTimers>(container);
    BindUnlessBound<IPointerOverUi, NoUiOverField>(container);
    BindUnlessBound<IInfluenceLostPopup, LoggedInfluenceLostPopup>(container);
}

FieldObjects BuildField(engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    FieldObjects objects;
    objects.progress = &scene.Create<ProgressManager>();
    container.BindInstance<ProgressManager>(*objects.progress);
    objects.gifts = &scene.Create<GiftService>();
    container.BindInstance<GiftService>(*objects.gifts);
    objects.moves = &scene.Create<MoveManager>();
    container.BindInstance<MoveManager>(*objects.moves);
    scene.Create<FieldCameraDirector>();
    objects.root = &scene.Create<RootController>();
    container.BindInstance<RootController>(*objects.root);
    return objects;
}

}  // namespace game
