#pragma once

namespace engine {
class Scene;
}

namespace game {

class IncomeViewService;

// Creates the floating texts' service in the scene and binds it, also as
// the wallet's IIncomeViewService. Its texts go under the service until the
// HUD gives them a parent (SetMainViewSpawnRoot).
IncomeViewService& BuildFloatingTexts(engine::Scene& scene);

}  // namespace game
