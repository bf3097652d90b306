#pragma once

namespace engine {
class Scene;
}

namespace game {

class SpawnButton;
class SpawnService;

// The spawn service and the spawn button, made by BuildSpawning.
struct SpawningObjects {
    SpawnService* service = nullptr;
    SpawnButton* button = nullptr;
};

// Creates the spawn service and the spawn button in the scene and binds
// them: the service also as the world's ISpawnTimers, the button also as the
// energy switch's ISpawnButtonEnergyView. Call it before the field's
// InstallFieldServices, which would bind a stand-in for the countdowns.
SpawningObjects BuildSpawning(engine::Scene& scene);

}  // namespace game
