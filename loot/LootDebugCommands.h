#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class ArtifactLevelingThroughLoot;
class DebugCommandRegistry;
class LootService;
class TableUpgradeService;

// Registers the loot and artifact debug commands: "artefact.showTypes",
// "artefact.set", "loot.add", "loot.add.all" (with and without a count),
// "loot.show" and "loot.spend.all". The finders give the services at each
// call (null when they are gone); unreadable parameters are refused by the
// console and change nothing. Gives the names registered.
std::vector<std::string> RegisterLootDebugCommands(DebugCommandRegistry& registry, std::function<TableUpgradeService*()> artifacts,
                               std::function<LootService*()> loot);

// Registers "artefact.upgrade": levels the artifact with its loot, as the
// upgrade panel's button does (nothing is spent when it cannot rise now).
// Gives the name registered.
std::string RegisterArtifactLevelingDebugCommand(DebugCommandRegistry& registry,
                                                 std::function<ArtifactLevelingThroughLoot*()> leveling);

}  // namespace game
