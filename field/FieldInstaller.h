#pragma once

namespace engine {
class Scene;
}
namespace engine::di {
class Container;
}

namespace game {

class GiftService;
class MoveManager;
class ProgressManager;
class RootController;

// Binds the field's own service in a container: its physics. What the field
// calls of other folders (blessed cells, tutorials, the offline-income
// window, income, the startup hooks, the unlock panel, the doll shop,
// attribution, spawn timers, the interface test and the influence-lost
// popup) is bound by app/, the stand-ins of NeutralFieldServices included.
void InstallFieldServices(engine::di::Container& container);

// The field's scene objects, made by BuildField.
struct FieldObjects {
    ProgressManager* progress = nullptr;
    GiftService* gifts = nullptr;
    MoveManager* moves = nullptr;
    RootController* root = nullptr;
};

// Creates the field's scene objects (progress, gifts, the touch router, the
// camera director and the root) in a scene whose container has the
// field's services (InstallFieldServices and the interfaces above), the
// tables, the signal bus, the clock and the random source, and binds those
// that other objects take.
// The save service, the camera, the gesture recogniser and the views are
// taken when the container has them.
FieldObjects BuildField(engine::Scene& scene);

}  // namespace game
