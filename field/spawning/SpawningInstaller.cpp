/*
 * Creates the spawn button and the spawn service as scene objects and binds each in the container
 * twice, under its own type and under the interface other code asks for, so both names reach the
 * same object.
 */
#include "field/spawning/SpawningInstaller.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "field/spawning/SpawnButton.h"
#include "field/spawning/SpawnService.h"

namespace game {

SpawningObjects BuildSpawning(engine::Scene& scene) {
    engine::di::Container& container = scene.Container();
    SpawningObjects objects;
    objects.button = &scene.Create<SpawnButton>();
    container.BindInstance<SpawnButton>(*objects.button);
    container.BindInstance<ISpawnButtonEnergyView>(*objects.button);
    objects.service = &scene.Create<SpawnService>();
    container.BindInstance<SpawnService>(*objects.service);
    container.BindInstance<ISpawnTimers>(*objects.service);
    return objects;
}

}  // namespace game
