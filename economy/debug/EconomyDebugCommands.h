#pragma once

#include "economy/debug/IDebugCommandRegistry.h"

namespace game {

class BoosterService;
class PlayerEnergy;
class PlayerLevelService;
class SkullsService;
class WalletService;

// The services the economy's debug commands act on; a command whose service
// is missing warns and does nothing.
struct EconomyDebugTargets {
    WalletService* walletService = nullptr;
    SkullsService* skullsService = nullptr;
    BoosterService* boosterService = nullptr;
    PlayerLevelService* playerLevelService = nullptr;
    PlayerEnergy* playerEnergy = nullptr;
};

// Registers the economy's debug commands, in this order: "crystal.add",
// "crystal.set", "gold.add", "booster.add", "booster.remove", "level.up",
// "level.set", "energy.spendAll", "skulls.add". Parameters that do not read
// as their type, or come in the wrong number, are warned about and change
// nothing.
void RegisterEconomyDebugCommands(IDebugCommandRegistry& registry, const EconomyDebugTargets& targets);

}  // namespace game
