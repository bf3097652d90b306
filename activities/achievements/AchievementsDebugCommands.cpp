/*
 * Adds the console command that opens the achievements window. The service is looked up when the
 * command runs, not when it is registered, and a failed call ends in a warning in the log.
 */
#include "activities/achievements/AchievementsDebugCommands.h"

#include "activities/achievements/AchievementsService.h"
#include "engine/log/Log.h"

#include <string>
#include <vector>

namespace game {

void RegisterAchievementsDebugCommands(IDebugCommandRegistry& registry, std::function<AchievementsService*()> service) {
    registry.Add("achievements.open", "Opens the achievements window",
                 [service](const std::vector<std::string>& parameters) {
                     if (!parameters.empty()) {
                         engine::log::Warning("The command \"achievements.open\" takes no parameters");
                         return;
                     }
                     // Calling an empty std::function throws, so it is tested before the lookup.
                     AchievementsService* found = service ? service() : nullptr;
                     if (found == nullptr || !found->Open()) {
                         engine::log::Warning("There is no achievements window for \"achievements.open\"");
                     }
                 });
}

}  // namespace game
