#pragma once

#include "economy/debug/IDebugCommandRegistry.h"

#include <functional>

namespace game {

class AchievementsService;

// Registers "achievements.open", which fills the achievements window from
// the table and the counters and shows it. `service` finds the service at
// each call (null when it is gone).
void RegisterAchievementsDebugCommands(IDebugCommandRegistry& registry, std::function<AchievementsService*()> service);

}  // namespace game
