#pragma once

#include "field/FieldInstaller.h"

namespace engine {
class Engine;
class Scene;
}
namespace game {
class ResourceDatabase;
}

namespace app {

// Puts the merge field into the game scene: the field camera with a
// backdrop that follows it, the pointer input and its gesture recogniser
// (when the engine binds an input system), the field's pictures (when the
// front end binds the generated art), the interface test over the canvases,
// the field's services and its scene objects.
game::FieldObjects WireField(engine::Engine& engine, engine::Scene& scene, const game::ResourceDatabase& resources);

}  // namespace app
