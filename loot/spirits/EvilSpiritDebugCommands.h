#pragma once

#include <functional>

#include "economy/debug/IDebugCommandRegistry.h"

namespace game {

class EvilSpiritService;

// Registers the evil spirits' debug commands: "evilSpirit.spawn" (a type id
// and whether it is a boss), "evilSpirit.randomSpawn", "evilSpirit.defeat"
// (the spirit on the button is defeated as by its last tap) and
// "evilSpirit.takeReward" (the popup's free button). `spirits` finds the
// service at each call (null when it is gone). Unreadable parameters are
// warned about and change nothing.
void RegisterEvilSpiritDebugCommands(IDebugCommandRegistry& registry, std::function<EvilSpiritService*()> spirits);

}  // namespace game
