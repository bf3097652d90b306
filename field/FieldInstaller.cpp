/*
 * Puts the field's physics in a container and creates the field's scene objects one by one,
 * binding each but the camera director right after it is made, so that it is there for those made
 * later.
 */
#include "field/FieldInstaller.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/core/FieldPhysics.h"
#include "field/gifts/GiftService.h"
#include "field/input/MoveManager.h"
#include "field/progress/ProgressManager.h"
#include "field/view/FieldCameraDirector.h"
#include "field/world/RootController.h"
#include "field/world/WorldController.h"

namespace game {

void InstallFieldServices(engine::di::Container& container) {
    container.BindInstance(std::make_shared<FieldPhysics>());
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
    // The camera director is neither bound nor returned in FieldObjects.
    scene.Create<FieldCameraDirector>();
    // Made last, when progress, gifts and moves are already bound.
    objects.root = &scene.Create<RootController>();
    container.BindInstance<RootController>(*objects.root);
    return objects;
}

}  // namespace game
