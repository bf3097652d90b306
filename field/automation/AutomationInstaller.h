#pragma once

namespace engine {
class Scene;
}

namespace game {

class AutoGameService;

// Creates the automatic-play service with its two jobs in the scene and binds it.
AutoGameService& BuildAutomation(engine::Scene& scene);

}  // namespace game
