#pragma once

#include "engine/core/Scene.h"
#include "engine/di/Container.h"

namespace app {

// Creates a root object of the scene and binds it in the scene's container
// as itself, so that later wiring and the objects' own resolving find it.
template <class T>
T& CreateBound(engine::Scene& scene) {
    T& object = scene.Create<T>();
    scene.Container().BindInstance<T>(object);
    return object;
}

}  // namespace app
